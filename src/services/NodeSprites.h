#pragma once

#include <string>

class Node;
class Sprite;

/// Changes what a node's picture shows: another sprite, or a grey tint on a button.
namespace Utils {

/// Shows frame `index` of a sheet of the towers' assets, or the whole picture for -1. Does
/// nothing to a node that shows no picture; throws on a frame that the sheet lacks.
void ChangeSprite(Node& go, const std::string& sprite, int index);
void ChangeSprite(Node& go, const Sprite& sprite);
/// Dims a button, which stays pressable, and undoes that.
void ImageToGray(Node& button);
void ImageToColored(Node& button);

} // namespace Utils
