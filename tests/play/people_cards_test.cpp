/*
 * Plays the game through its own buttons and checks which card opens for a person, and how that
 * card gets along with the visitor list. A shared fixture runs frames until the wanted person can
 * be tapped without hitting a neighbour, then taps and searches the scene for dialogs and labels.
 * Some tests change a visitor's state directly, so that a rare case need not be waited for.
 */
#include "dialogs/people/client_info_dialog_layer.h"
#include "dialogs/people/client_list_dialog_layer.h"
#include "dialogs/people/fans_info_dialog_layer.h"
#include "dialogs/people/staff_info_dialog_layer.h"
#include "engine/widgets/control_button.h"
#include "support/play_fixture.h"

namespace kelvaro {
namespace {

using enum DialogLayer::TAG;

class PeopleCardsTest : public QuietPlayFixture {
protected:
    /// Waits until the person walks through the window with nobody else close by.
    void waitForClearView(const Person& person) {
        const auto isInClearView = [&] {
            // Only the horizontal distance counts. With the person at x 100, a visible neighbour
            // at 131 is in the way and one at 132 is not, whatever the height between them.
            const Point place = person.toScenePoint({});
            const auto isInTheWay = [&](const Person* other) {
                return other != &person && other->isVisible() &&
                       std::abs(other->toScenePoint({}).x - place.x) < 32;
            };
            return person.getState() == Person::State::Walking && person.isVisible() &&
                   place.x > 20 && place.x < 300 &&
                   std::none_of(people().getPersons().begin(), people().getPersons().end(),
                                isInTheWay);
        };
        // The wait is bounded, so a person who never comes into clear view cannot hang the test.
        for (int frames = 0; frames < 20'000 && !isInClearView(); ++frames) {
            player().returnToPlay();
            game().runFrames(1);
        }
        player().returnToPlay();
    }

    void tapPerson(Person& person) {
        waitForClearView(person);
        tapNode(findVisible<ControlButton>(person).at(0));
    }

    template <class Card>
    void expectCardThatPauses(Person& person) {
        // ASSERT_TRUE leaves only this helper when it fails, so the calling test still goes on to
        // its next line.
        tapPerson(person);
        ASSERT_TRUE(findTop<Card>());
        EXPECT_TRUE(findLabel(person.getName()));
        EXPECT_FALSE(screen().getIsUpdate());
        player().press(BACK);
        EXPECT_TRUE(screen().getIsUpdate());
    }
};

TEST_F(PeopleCardsTest, ATapOnSomeoneOpensTheirKindOfCard) {
    playDays(2);
    Client& client = *people().getCenterClients().at(0);
    expectCardThatPauses<ClientInfoDialogLayer>(client);
    // The same visitor now has to open the other card, which shows that the flag alone decides.
    client.setIsFans(true);
    expectCardThatPauses<FansInfoDialogLayer>(client);
    people().addPerson(ItemType::Staff, 1, 2, 3);
    expectCardThatPauses<StaffInfoDialogLayer>(*people().findStaff(1));

    // With the menu opened first, the same tap must open nothing.
    waitForClearView(client);
    player().pressMenuButton();
    tapNode(findVisible<ControlButton>(client).at(0));
    EXPECT_FALSE(screen().hasOpenDialog());
}

TEST_F(PeopleCardsTest, TheVisitorListKeepsItsPageWhileACardIsOpen) {
    for (int id = 1; id <= 4; ++id) {
        people().activeClientWithId(id);
    }
    Client& fan = *people().getCenterClients().at(3);
    fan.setIsFans(true);
    fan.visits = 12;
    player().chooseMenuItem(MenuLayer::ClientList);
    // The fourth visitor is missing from the first page. Finding the name again after BACK
    // therefore means that the list reopened on the later page.
    EXPECT_FALSE(findLabel(fan.getName()));
    player().press(NEXT);
    tapText(fan.getName());
    EXPECT_FALSE(findTop<ClientListDialogLayer>());
    EXPECT_TRUE(findLabel(std::to_string(fan.visits)));
    EXPECT_TRUE(findLabel(Language::nameOf(*fan.getLike1())));

    player().press(BACK);
    EXPECT_TRUE(findTop<ClientListDialogLayer>());
    EXPECT_TRUE(findLabel(fan.getName()));
    player().press(BACK);
    EXPECT_TRUE(screen().menuLayer->isShowMenuBar());
    EXPECT_FALSE(screen().getIsUpdate());
}

TEST_F(PeopleCardsTest, TheVisitorListTellsWhoIsHere) {
    playDays(2);
    Client& client = *people().getCenterClients().at(0);
    waitForClearView(client);
    player().chooseMenuItem(MenuLayer::ClientList);
    EXPECT_TRUE(findLabel(getText(Msg::VisitorInCenter)));
    player().press(BACK);
    // Everyone in the center is reset, since a single visitor left over would keep the label on
    // the list.
    for (Client* visitor : people().getCenterClients()) {
        visitor->resetStatus();
    }
    player().chooseMenuItem(MenuLayer::ClientList);
    EXPECT_FALSE(findLabel(getText(Msg::VisitorInCenter)));
}

} // namespace
} // namespace kelvaro
