/*
 * Supplies a list with cells and takes them back for reuse. A request resolves an address to a
 * component, looks in the pool for a cell made from it, and instantiates a new one only when none
 * fits. Cells handed back are detached but stay alive in the pool, so the list has to destroy them
 * itself when it goes.
 */
#include "platform/ui/List.h"

#include "platform/base/Error.h"
#include "platform/engine/Element.h"
#include "platform/engine/Stage.h"
#include "platform/engine/Templates.h"
#include "platform/ui/UIPackage.h"

#include <algorithm>

namespace {

/// Whether a cell was made from that component, by the pool or in the list's own layout.
bool IsOfKind(const Node& cell, const Element& kind) {
    const Element* source = cell.Source().get();
    // A cell written in the layout has a source element of its own, so it is matched by component
    // and package name.
    return source == &kind || (source != nullptr && kind.Has("component") &&
                               source->Text("component") == kind.Text("component") &&
                               source->Text("package") == kind.Text("package"));
}

} // namespace

Node& List::GetFromPool(std::string_view url) {
    url = url.empty() ? defaultItem_ : url;
    const std::shared_ptr<const Element> kind =
        UIPackage::IsAddress(url) ? UIPackage::FindComponent(url) : Templates::Load(url);
    if (!kind) {
        Fail("{} finds no component at {}", Path(), url);
    }
    // Handles whose cell is gone test false and are skipped.
    const auto pooled = std::ranges::find_if(
        pool_, [&](const Handle<Node>& cell) { return cell && IsOfKind(*cell, *kind); });
    if (pooled == pool_.end()) {
        return Templates::Instantiate(kind, Stage::Backstage());
    }
    Node& cell = **pooled;
    pool_.erase(pooled);
    cell.SetVisible(true);
    return cell;
}

Node& List::AddItemFromPool(std::string_view url) {
    return InsertItemFromPool(-1, url);
}

Node& List::InsertItemFromPool(int index, std::string_view url) {
    Node& cell = GetFromPool(url);
    AddChild(cell, index);
    return cell;
}

void List::RemoveChildToPool(Node& cell) {
    // A node that is not a child is ignored, so returning a cell twice cannot pool it twice.
    if (IndexOf(cell) >= 0) {
        cell.Detach();
        pool_.emplace_back(cell);
    }
}

void List::RemoveChildToPoolAt(int index) {
    RemoveChildToPool(ChildAt(index));
}

void List::RemoveChildrenToPool() {
    while (ChildCount() > 0) {
        RemoveChildToPoolAt(0);
    }
}

void List::SetItemCount(int count) {
    // A negative count empties the list. Cells go from the end, so those that stay keep their
    // index.
    while (ChildCount() > std::max(count, 0)) {
        RemoveChildToPoolAt(ChildCount() - 1);
    }
    while (ChildCount() < count) {
        AddItemFromPool();
    }
}

void List::OnDestroyed() {
    for (const Handle<Node>& cell : pool_) {
        if (cell) {
            cell->DestroyAtFrameEnd();
        }
    }
}

void List::SetAttribute(const Attribute& attribute) {
    if (attribute.name == "item") {
        defaultItem_ = attribute.value;
    } else {
        ScrollView::SetAttribute(attribute);
    }
}
