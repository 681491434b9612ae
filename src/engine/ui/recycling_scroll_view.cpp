/*
 * Shows a long list through the few cells that overlap the view. ReloadData asks the source for
 * the sizes and builds the offsets and total length; Refresh turns the scroll position into an
 * index range, recycles cells outside it and asks the source for those missing. The source in turn
 * calls GetCell, which draws on the pool that Recycle fills. LateUpdate advances a timed move and
 * refreshes, so scrolling by other means is picked up as well.
 */
#include "engine/ui/recycling_scroll_view.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {

void RecyclingScrollView::Describe(Fields<RecyclingScrollView>& f) {
    f.Optional("scrollRect", &RecyclingScrollView::scrollRect);
    f.Optional("spacing", &RecyclingScrollView::spacing);
    f.Optional("padding", &RecyclingScrollView::padding);
    f.Optional("lookAhead", &RecyclingScrollView::lookAhead);
}

ScrollRect* RecyclingScrollView::Scroll() const {
    if (auto* s = scrollRect.TryGet()) return s;
    return GetComponent<ScrollRect>();
}

int RecyclingScrollView::Axis() const {
    auto* s = Scroll();
    // A row only when the scroll rect is horizontal and not vertical; with both, neither or no
    // scroll rect the list is a column.
    return s && s->horizontal && !s->vertical ? 0 : 1;
}

float RecyclingScrollView::ViewLength() const {
    auto* s = Scroll();
    if (!s || !s->Viewport()) return 0;
    return s->Viewport()->Size()[Axis()];
}

void RecyclingScrollView::Start() {
    // A list already loaded before Start is kept; a source set after Start needs a ReloadData call
    // from its owner.
    if (source_ && sizes_.empty()) ReloadData();
}

// A pooled cell comes back as its last use left it, so the source must set every part that differs
// between indices.
Object& RecyclingScrollView::GetCell(const Object& cellTemplate) {
    for (auto it = pool_.begin(); it != pool_.end(); ++it) {
        // Cells match by the address of their template; an entry whose object is gone is passed
        // over.
        if (it->templ != &cellTemplate || !it->cell) continue;
        Object* cell = it->cell.TryGet();
        pool_.erase(it);
        cell->SetActive(true);
        return *cell;
    }
    auto* s = Scroll();
    Object* parent = s && s->content ? &s->content->GetObject() : &GetObject();
    Object& cell = GetObject().GetWorld().Clone(cellTemplate, parent);
    cell.SetActive(true);
    // Lets Recycle file the cell under its template later.
    templateOf_[&cell] = &cellTemplate;
    return cell;
}

void RecyclingScrollView::Recycle(int index) {
    auto it = active_.find(index);
    if (it == active_.end()) return;
    if (Object* cell = it->second.TryGet()) {
        // Raised while the cell is still active, so listeners see it before it is switched off.
        cellVisibilityChanged.Invoke(*cell, index, false);
        cell->SetActive(false);
        auto t = templateOf_.find(cell);
        // A cell that did not come from GetCell is filed under null, which matches no template, so
        // it is not handed out again.
        pool_.push_back({t == templateOf_.end() ? nullptr : t->second, Ref<Object>(cell)});
    }
    active_.erase(it);
}

float RecyclingScrollView::CellOffset(int index) const {
    if (offsets_.empty()) return 0;
    // An index outside the list is clamped: -1 gives the first cell's start, one past the end the
    // last cell's.
    return offsets_[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(offsets_.size()) - 1))];
}

void RecyclingScrollView::ReloadData(float scrollPosition) {
    while (!active_.empty()) Recycle(active_.begin()->first);
    sizes_.clear();
    offsets_.clear();
    int count = source_ ? std::max(source_->CellCount(*this), 0) : 0;
    // Padding (10, 20), spacing 5 and sizes 100 and 50 give offsets 10 and 115 and a total of 185;
    // no spacing follows the last cell.
    float at = padding.x;
    for (int i = 0; i < count; ++i) {
        float size = std::max(source_->CellSize(*this, i), 0.0f);
        sizes_.push_back(size);
        offsets_.push_back(at);
        at += size + (i + 1 < count ? spacing : 0);
    }
    total_ = at + padding.y;
    if (auto* s = Scroll(); s && s->content) {
        RectTransform& c = *s->content;
        int axis = Axis();
        // The content runs from the view's leading edge: top for a column, left for a row.
        if (axis == 1) {
            c.anchorMin = {0, 1};
            c.anchorMax = {1, 1};
            c.pivot = {0.5f, 1};
            c.sizeDelta = {0, total_};
        } else {
            c.anchorMin = {0, 0};
            c.anchorMax = {0, 1};
            c.pivot = {0, 0.5f};
            c.sizeDelta = {total_, 0};
        }
        // With anchors and pivot on the leading edge, the content's anchored position is the
        // scroll distance itself, which ScrollPosition and SetScrollPosition rely on.
        c.ApplyNow();
        s->StopMovement();
    }
    SetScrollPosition(scrollPosition);
    Refresh(true);
}

float RecyclingScrollView::ScrollPosition() const {
    auto* s = Scroll();
    if (!s) return 0;
    Vec2 p = s->ContentPosition();
    // A column's content moves up as the list advances, a row's moves left, hence the sign.
    return Axis() == 1 ? p.y : -p.x;
}

void RecyclingScrollView::SetScrollPosition(float position) {
    auto* s = Scroll();
    if (!s) return;
    // A total of 1000 in a view of 400 scrolls from 0 to 600; a list shorter than the view stays
    // at 0.
    float most = std::max(total_ - ViewLength(), 0.0f);
    position = std::clamp(position, 0.0f, most);
    Vec2 p = s->ContentPosition();
    if (Axis() == 1)
        p.y = position;
    else
        p.x = -position;
    s->StopMovement();
    s->SetContentPosition(p);
    Refresh();
}

void RecyclingScrollView::JumpToDataIndex(int index, float offset) {
    // A move left running would overwrite the jump in the next LateUpdate; whoever awaits it is
    // released.
    if (move_.running) {
        move_.running = false;
        move_.done.TrySetResult();
    }
    SetScrollPosition(CellOffset(index) + offset);
}

Completion<> RecyclingScrollView::MoveToDataIndex(int index, float offset, float seconds) {
    // Settled before move_ is replaced, or the earlier caller would wait for ever.
    if (move_.running) move_.done.TrySetResult();
    move_ = Move{};
    move_.from = ScrollPosition();
    // Clamped here and not just on the way, so the motion does not reach the end of the list early
    // and stand still for the remaining time.
    move_.to = std::clamp(CellOffset(index) + offset, 0.0f, std::max(total_ - ViewLength(), 0.0f));
    move_.seconds = seconds;
    // Also keeps LateUpdate from dividing by zero seconds.
    if (seconds <= 0) {
        SetScrollPosition(move_.to);
        move_.done.TrySetResult();
        return move_.done;
    }
    move_.running = true;
    return move_.done;
}

Object* RecyclingScrollView::GetCellAt(int dataIndex) const {
    auto it = active_.find(dataIndex);
    return it == active_.end() ? nullptr : it->second.TryGet();
}

void RecyclingScrollView::Place(Object& cell, int index) {
    auto* rt = cell.GetComponent<RectTransform>();
    if (!rt) return;
    if (Axis() == 1) {
        rt->anchorMin = {0, 1};
        rt->anchorMax = {1, 1};
        rt->pivot = {0.5f, 1};
        rt->sizeDelta = {0, sizes_[index]};  // across the whole list
        // Negative because y points up: a cell at offset 115 hangs 115 below the content's top.
        // The position across the list is the cell's own.
        rt->anchoredPosition = {rt->anchoredPosition.x, -offsets_[index]};
    } else {
        rt->anchorMin = {0, 0};
        rt->anchorMax = {0, 1};
        rt->pivot = {0, 0.5f};
        rt->sizeDelta = {sizes_[index], 0};
        rt->anchoredPosition = {offsets_[index], rt->anchoredPosition.y};
    }
    rt->ApplyNow();
}

void RecyclingScrollView::Refresh(bool force) {
    if (!source_ || sizes_.empty()) return;
    float from = ScrollPosition() - lookAhead, to = ScrollPosition() + ViewLength() + lookAhead;
    // The first cell that ends after `from`, and the last that starts before `to`.
    int n = static_cast<int>(sizes_.size());
    // With offsets 0, 100, 200 and `from` 150, upper_bound finds index 2, so the search begins at
    // cell 1. A `from` before the first offset gives -1, raised to 0 below.
    int first = static_cast<int>(std::upper_bound(offsets_.begin(), offsets_.end(), from) - offsets_.begin()) - 1;
    first = std::max(first, 0);
    while (first < n && offsets_[first] + sizes_[first] < from) ++first;
    // A cell starting exactly at `to` is left out.
    int last = static_cast<int>(std::lower_bound(offsets_.begin(), offsets_.end(), to) - offsets_.begin()) - 1;
    last = std::min(last, n - 1);
    // Collected first because Recycle erases from active_, which must not happen while it is being
    // walked.
    std::vector<int> gone;
    for (auto& [index, cell] : active_)
        if (index < first || index > last || !cell) gone.push_back(index);
    for (int index : gone) Recycle(index);
    for (int i = first; i <= last; ++i) {
        if (active_.count(i) && !force) continue;
        // On a forced refresh the old cell enters the pool before the source is asked, so it can
        // be reused at once.
        if (active_.count(i)) Recycle(i);
        Object& cell = source_->CellAt(*this, i);
        // Recorded before the event, so a listener can already find the cell with GetCellAt.
        active_[i] = Ref<Object>(&cell);
        Place(cell, i);
        cellVisibilityChanged.Invoke(cell, i, true);
    }
}

// Sizes and offsets stay as loaded; a cell whose length changed needs ReloadData.
void RecyclingScrollView::RefreshActiveCells() { Refresh(true); }

void RecyclingScrollView::LateUpdate() {
    if (move_.running) {
        move_.t += Time::UnscaledDeltaTime();
        float k = Clamp01(move_.t / move_.seconds);
        SetScrollPosition(move_.from + (move_.to - move_.from) * k);
        if (k >= 1) {
            // Cleared before completing, so a new move started in response is not switched off
            // here.
            move_.running = false;
            move_.done.TrySetResult();
        }
    }
    Refresh();
}

}  // namespace engine
