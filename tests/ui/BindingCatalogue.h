#pragma once

#include "ui/FUI.h"

/// What a binding made of its component.
struct BoundFields {
    struct Field {
        const char* name;
        bool filled;
    };

    BoundFields(Deepward::FUI& bound, std::vector<Field> states)
        : view(bound), fields(std::move(states)) {}

    Handle<Deepward::FUI> view;
    std::vector<Field> fields;
};

/// A generated binding, and a way to bind it over a node.
struct CataloguedBinding {
    const char* package;
    const char* component;
    BoundFields (*bind)(Node& go);
};

/// Generated along with the bindings.
extern const std::vector<CataloguedBinding> BINDING_CATALOGUE;
