#pragma once

#include <algorithm>

namespace kelvaro {

/// Which page of a list is open. The page never leaves the list, and an empty list has one page.
class Pager {
public:
    enum class Ends { Stop, Wrap };

    Pager(int pageSize, Ends ends) : pageSize_(pageSize), ends_(ends) {}

    int getCount() const { return count_; }
    void setCount(int count) {
        count_ = count;
        setPage(page_);
    }

    /// From 0.
    int getPage() const { return page_; }
    void setPage(int page) { page_ = std::clamp(page, 0, getPageCount() - 1); }
    int getPageCount() const { return std::max(1, (count_ + pageSize_ - 1) / pageSize_); }
    /// The index of the page's first entry.
    int getFirstIndex() const { return page_ * pageSize_; }

    bool hasPrevious() const { return ends_ == Ends::Wrap || page_ > 0; }
    bool hasNext() const { return ends_ == Ends::Wrap || page_ + 1 < getPageCount(); }
    /// `step` is -1 or 1.
    void turn(int step) {
        const int page = page_ + step;
        setPage(ends_ == Ends::Wrap ? (page + getPageCount()) % getPageCount() : page);
    }

private:
    int pageSize_;
    Ends ends_;
    int count_ = 0;
    int page_ = 0;
};

} // namespace kelvaro
