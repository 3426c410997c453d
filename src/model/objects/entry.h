#pragma once

#include "model/objects/center_object.h"

namespace kelvaro {

/// A door, through which one walker passes at a time.
class Entry : public CenterObject {
public:
    static Ref<Entry> create();
    static Ref<Entry> create(const CenterObjectSaveData& record);

    Entry();

    Kind getKind() const override { return Kind::Entry; }
    CenterObjectSaveData getDataStruct() const override;

    /// The door closes again by itself.
    void open();
    void close();

    bool getIsUsing() const { return isUsing_; }
    void setIsUsing(bool isUsing) { isUsing_ = isUsing; }
    /// Frees a door that has been in use for more than a day.
    void update(float dt) override;

    bool isOpen = false;

protected:
    void restore(const CenterObjectSaveData& record);

private:
    bool isUsing_ = false;
    float useTimer_ = 0;
};

} // namespace kelvaro
