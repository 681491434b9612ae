#pragma once
// RecyclingScrollView: a long list in a ScrollRect that keeps only the cells in view alive. A
// data source gives the number of cells, each cell's size along the list and a filled cell for a
// data index; cells that scroll out of view go back to a pool per template and come back for the
// next index, so a list of thousands costs a screenful of objects. Cells run top to bottom (or
// left to right) in the scroll rect's content, which the view sizes to the whole list.

#include <map>
#include <vector>

#include "engine/async/completion.h"
#include "engine/core/event.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

class RecyclingScrollView;

class RecyclingDataSource {
public:
    virtual ~RecyclingDataSource() = default;
    virtual int CellCount(RecyclingScrollView& view) = 0;
    /// The cell's length along the list, in canvas units.
    virtual float CellSize(RecyclingScrollView& view, int dataIndex) = 0;
    /// A cell for `dataIndex`, filled: take one with view.GetCell(template) and set it up.
    virtual Object& CellAt(RecyclingScrollView& view, int dataIndex) = 0;
};

class RecyclingScrollView final : public Component {
public:
    Ref<ScrollRect> scrollRect;  // on the same object when unset
    float spacing = 0;
    /// Space before the first cell and after the last.
    Vec2 padding{0, 0};
    /// Cells kept beyond each edge of the view (canvas units), so a fast fling never shows a gap.
    float lookAhead = 200;
    /// A cell came into view (true) or left it (false), with its data index.
    Event<Object&, int, bool> cellVisibilityChanged;

    static void Describe(Fields<RecyclingScrollView>& f);

    /// The source must outlive the view or be cleared before it goes.
    void SetDataSource(RecyclingDataSource* source) { source_ = source; }
    /// A cell made from `cellTemplate`: a recycled one when there is one, else a new copy.
    Object& GetCell(const Object& cellTemplate);
    /// Asks the source for everything again and shows the list from `scrollPosition`.
    void ReloadData(float scrollPosition = 0);
    /// Puts the leading edge of cell `index` at the view's leading edge, plus `offset`, at once.
    void JumpToDataIndex(int index, float offset = 0);
    /// The same, moving there linearly over `seconds`; completes on arrival (or when superseded).
    Completion<> MoveToDataIndex(int index, float offset, float seconds);
    /// How far the list is scrolled from its start (canvas units).
    float ScrollPosition() const;
    void SetScrollPosition(float position);
    float ContentLength() const { return total_; }
    /// Where cell `index` starts along the list.
    float CellOffset(int index) const;
    int CellCount() const { return static_cast<int>(sizes_.size()); }
    /// The live cell of `index`, or null when it is out of view.
    Object* GetCellAt(int dataIndex) const;
    int ActiveCellCount() const { return static_cast<int>(active_.size()); }
    /// Asks the source again for every cell now in view.
    void RefreshActiveCells();

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override { source_ = nullptr; }

private:
    ScrollRect* Scroll() const;
    int Axis() const;
    float ViewLength() const;
    void Refresh(bool force = false);
    void Recycle(int index);
    void Place(Object& cell, int index);

    RecyclingDataSource* source_ = nullptr;
    std::vector<float> sizes_, offsets_;
    float total_ = 0;
    std::map<int, Ref<Object>> active_;
    struct Pooled {
        const Object* templ;
        Ref<Object> cell;
    };
    std::vector<Pooled> pool_;
    std::map<const Object*, const Object*> templateOf_;
    struct Move {
        float from = 0, to = 0, t = 0, seconds = 0;
        Completion<> done;
        bool running = false;
    } move_;
};

}  // namespace engine
