"""Writes bindings as C++."""

NOTICE = "// Generated from the layouts in content/main/UI by tools/bindings. Do not edit.\n"
ENGINE_CLASSES = {"Node", "Image"}
#: The widgets that a binding destroys itself.
OWNED = {"Button", "ProgressBar"}


def header(definition):
    binding = definition.binding
    kinds = [definition.root] + [field.kind for field in definition.fields]
    members = "".join(
        f"    Handle<{_class(field.kind, binding)}> {field.name};\n" for field in definition.fields
    )
    return f"""{NOTICE}#pragma once

{_includes(["ui/FUI.h", *map(_header_of, kinds)])}
namespace {binding.namespace} {{

/// The component "{binding.component}" of the UI package "{binding.package}".
class {binding.name} : public FUI {{
public:
    Handle<{definition.root}> self;
{members}
    {binding.name}();
    ~{binding.name}() override;

    void Awake(Handle<Node> go) override;
    void Dispose() override;
}};

}} // namespace {binding.namespace}
"""


def source(definitions):
    headers = ["ui/BindingFields.h", *(definition.binding.header for definition in definitions)]
    return NOTICE + _includes(headers) + "".join(map(_methods, definitions))


def catalogue(definitions):
    """For the tests: every binding, and a way to ask which of its fields are empty."""
    headers = ["ui/BindingCatalogue.h", *(definition.binding.header for definition in definitions)]
    return f"""{NOTICE}{_includes(headers)}
const std::vector<CataloguedBinding> BINDING_CATALOGUE = {{
{"".join(map(_catalogue_entry, definitions))}}};
"""


def _methods(definition):
    binding = definition.binding
    name = binding.name
    return f"""
namespace {binding.namespace} {{

{name}::{name}() : FUI("{binding.package}", "{binding.component}") {{}}

{name}::~{name}() = default;

void {name}::Awake(Handle<Node> go) {{
    FUI::Awake(go);
    if (!go) {{
        return;
    }}
    self = go->To<{definition.root}>();
{"".join(map(_bind, definition.fields))}}}

void {name}::Dispose() {{
{"".join(map(_unbind, definition.fields))}    FUI::Dispose();
}}

}} // namespace {binding.namespace}
"""


def _bind(field):
    if field.is_nested:
        return f'    BindNested({field.name}, "{field.child}");\n'
    return f'    BindingFields::Bind({field.name}, *go, "{field.child}");\n'


def _unbind(field):
    if field.is_nested:
        return f"    UnbindNested({field.name});\n"
    return f"    BindingFields::Unbind({field.name});\n" if field.kind in OWNED else ""


def _catalogue_entry(definition):
    binding = definition.binding
    names = ["self", *(field.name for field in definition.fields)]
    states = ", ".join(f'{{"{name}", bool(view.{name})}}' for name in names)
    return f"""    {{"{binding.package}", "{binding.component}", [](Node& go) {{
        auto& view = Deepward::FUI::Create<{binding.namespace}::{binding.name}>(go);
        return BoundFields(view, {{{states}}});
    }}}},
"""


def _class(kind, user):
    if isinstance(kind, str):
        return kind
    return kind.name if kind.package == user.package else f"{kind.namespace}::{kind.name}"


def _header_of(kind):
    if not isinstance(kind, str):
        return kind.header
    return f"platform/{'engine' if kind in ENGINE_CLASSES else 'ui'}/{kind}.h"


def _includes(headers):
    return "".join(f'#include "{path}"\n' for path in sorted(set(headers)))
