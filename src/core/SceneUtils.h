#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/Routine.h"

class Label;
class Sprite;
class Tween;

/// The main game's helpers that touch nodes.
namespace Deepward::Utils {

/// Does nothing to a node that shows no picture.
void ChangeSprite(Node& go, const Sprite& sprite);
/// Builds a template of the main game's resources at the origin; none, and an error in the log,
/// when it is missing.
Handle<Node> Instantiate(const std::string& path, Handle<Node> parent);

void ImageToGray(Node& button);
void ImageToColored(Node& button);

/// One frame of a floating text: over its lifetime it moves by minus `distance`, and its children
/// fade in at the start and out at the end.
void FlyTo(Node& com, float lifetime, float restTime, Vec2 distance, float transparencyDuration);
/// Counts the text up or down; killing the label's tweens stops it.
Tween& DoCounter(Label& textNode, int fromValue, int endValue, float duration);
Routine WaitForSeconds(float duration, Action action);

} // namespace Deepward::Utils
