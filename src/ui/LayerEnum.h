#pragma once

namespace Deepward {

/// The main game's window layers, bottom to top. Nested bindings lie on none.
enum class LayerEnum { None = 0, BackGround = 1, Panel = 2, Window = 3, Tips = 4, Top = 5 };

} // namespace Deepward
