#pragma once

#include "platform/ui/ScrollView.h"

/// A scroll view whose children are cells, made from components of UI packages and reused through
/// a pool. A reused cell keeps its state and listeners but is visible again: bind its click with
/// `OnClick().Set`.
class List : public ScrollView {
public:
    /// A cell of the list's own kind (its `item` attribute), or of the kind an address names.
    Node& AddItemFromPool(std::string_view url = {});
    Node& InsertItemFromPool(int index, std::string_view url = {});
    /// A detached cell, for AddChild.
    Node& GetFromPool(std::string_view url = {});

    void RemoveChildToPool(Node& cell);
    void RemoveChildToPoolAt(int index);
    void RemoveChildrenToPool();
    /// Adds or returns cells at the end until there are that many.
    void SetItemCount(int count);

    void SetAttribute(const Attribute& attribute) override;

protected:
    void OnDestroyed() override;

private:
    std::string defaultItem_;
    std::vector<Handle<Node>> pool_;
};
