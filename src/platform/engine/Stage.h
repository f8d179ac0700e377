#pragma once

#include "platform/engine/Node.h"

/// The two roots of the node tree, and the scene that fills them.
namespace Stage {

/// The screen always has this size; a window of another shape gets bars beside it.
inline constexpr Vec2 DESIGN_SIZE{720, 1280};

/// Seen through the main camera.
Node& World();
/// Drawn over the world.
Node& Ui();
/// The parent of detached nodes.
Node& Backstage();

/// The first node with that name or path, or that tag, in the world and then in the UI.
Handle<Node> Find(std::string_view path);
Handle<Node> FindWithTag(std::string_view tag);

/// At the end of the frame, destroys all that is not kept across scenes and builds this scene.
/// A missing scene is logged and changes nothing.
void LoadScene(std::string_view address);
/// The file name of the current scene, without folder and extension.
const std::string& SceneName();

/// Something has changed that needs a new picture. Nodes call this by themselves.
void Invalidate();
/// Whether Invalidate was called since this was last asked.
bool TakeInvalid();

// For the frame loop.
void DestroyAtFrameEnd(Node& node);
void EndFrame();
/// Destroys every node, kept or not.
void Clear();

} // namespace Stage
