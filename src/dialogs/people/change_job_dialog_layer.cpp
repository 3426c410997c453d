/*
 * Offers a staff member a change of post, with one cell for each post type. findOffer works out
 * the post and level, isUnlocked decides whether the cell shows, and a tap hands both post and
 * level to the delegate. The first four types are tracks of several posts, and the later ones are
 * single posts that open as others are finished.
 */
#include "dialogs/people/change_job_dialog_layer.h"

#include "dialogs/people/delegates.h"

#include <fmt/core.h>

namespace kelvaro {
namespace {

// Counts from 1, so a cell's index is its type - 1. The order matters: every type below Ceo is
// treated as a track, and the ids of the others are counted on from Ceo.
enum PostType { Programming = 1, Design, Operations, Service, Ceo, Director, Producer, God };

// The last post of a track is its type times this: 2 * 4 = 8 for Design. The single posts follow
// the four tracks, from 4 * 4 + 1 = 17.
constexpr int kPostsPerTrack = 4;
constexpr int kCeoPostId = 17;

/// By post type - 1.
constexpr std::array kIcons{"trainee.png", "junior_designer.png", "operator.png", "admin.png",
                            "ceo.png",     "director.png",        "producer.png", "god.png"};

struct Offer {
    PostDBValue* post = nullptr;
    /// The level that taking it gives.
    int level = 0;
    bool isAvailable = false;
    /// Shown only for information: its cell is disabled.
    bool isDeadEnd = false;
};

bool isFinished(const Staff& staff, int type) {
    // A single post has no next one, so there only the level counts. A track needs both its last
    // post and the top level.
    const bool isAtLastPost = type >= Ceo || Staff::getNextPostId(staff.getTrackPostId(type)) < 0;
    return isAtLastPost && staff.getLevel(type) == Staff::kTopLevel;
}

// The conditions build on each other: Producer needs Ceo and Director, which between them need all
// four tracks. The tracks themselves are open from the start.
bool isUnlocked(const Staff& staff, int type) {
    switch (type) {
    case Ceo:
        return isFinished(staff, Operations) && isFinished(staff, Service);
    case Director:
        return isFinished(staff, Programming) && isFinished(staff, Design);
    case Producer:
        return isFinished(staff, Ceo) && isFinished(staff, Director);
    case God:
        return isFinished(staff, Producer);
    default:
        return true;
    }
}

/// The next post of one's own track; of any other type, the post and the level last held there.
Offer findOffer(const Staff& staff, int type) {
    const bool isTrack = type < Ceo;
    const bool isOwn = type == Staff::getPostType(staff.getPost()->id);
    // Director, for example, gives 17 + 6 - 5 = 18.
    const int heldId = isTrack ? staff.getTrackPostId(type) : kCeoPostId + type - Ceo;
    const int level = staff.getLevel(type);
    if (auto* post =
            DBHelper::findDBData<PostDBValue>(isOwn ? Staff::getNextPostId(heldId) : heldId)) {
        // Moving up one's own track starts again at level 1 and needs the top level first. Going
        // to another type keeps the level held there and needs nothing more.
        return {.post = post,
                .level = isOwn ? 1 : level,
                .isAvailable = !isOwn || level == Staff::kTopLevel};
    }
    // Reached when there is no such post, as at the end of one's own track. The last post of the
    // track is then shown in its place.
    auto* top = DBHelper::findDBData<PostDBValue>(isTrack ? type * kPostsPerTrack : heldId);
    return {.post = top, .level = level, .isAvailable = top && !isOwn, .isDeadEnd = true};
}

} // namespace

void ChangeJobDialogLayer::init(Staff* staff) {
    DialogLayer::init();
    staff_ = staff;
    showOnlyButtons({BACK});
    addTitle(Msg::ChangeJobTitle);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const std::size_t row = i / 2;
        cells_[i] = getContent().addChild(CustomCell1::create(this));
        // Two columns, with rows 48 apart: index 5 is in row 2 on the right, at a height of 60 -
        // 96 = -36.
        cells_[i]->setPosition({i % 2 == 0 ? -63.0f : 60.0f, 60 - 48 * static_cast<float>(row)});
        fillCell(i);
    }
}

void ChangeJobDialogLayer::fillCell(std::size_t index) {
    const int type = static_cast<int>(index) + 1;
    const Offer offer = findOffer(*staff_, type);
    staff_->jobChangeAvailable[index] = offer.isAvailable;

    CustomCell1& cell = *cells_[index];
    if (!offer.post || !isUnlocked(*staff_, type)) {
        cell.setIsShow(false);
        return;
    }
    // Indexes kIcons by cell, so there may be no more cells than icons.
    cell.setCellContent(kIcons[index], Language::nameOf(*offer.post),
                        fmt::format("LV.{}", offer.level), offer.post);
    // Red marks an offer that is not available yet. Such a cell can still be tapped unless it is a
    // dead end.
    cell.setNameColor(offer.isAvailable ? kBlack : kWarningRed);
    cell.setEnabled(!offer.isDeadEnd);
}

void ChangeJobDialogLayer::confirmButtonCell1Callback(CustomCell1* /*cell*/, Counted* userObject) {
    const auto* post = dynamic_cast<const PostDBValue*>(userObject);
    auto* delegate = getDelegateAs<ChangeJobDialogLayerDelegate>();
    if (post && delegate) {
        // The cell carries only the post, so the level is worked out again from the type of that
        // post.
        const int level = findOffer(*staff_, Staff::getPostType(post->id)).level;
        delegate->changeJobDialogLayerChangeJobCallback(this, staff_, post, level);
    }
}

} // namespace kelvaro
