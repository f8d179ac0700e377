#pragma once

#include "platform/base/DateTime.h"
#include "platform/base/Geometry.h"
#include "platform/base/Handle.h"

#include <string>
#include <string_view>
#include <vector>

class Flowchart;
class Node;
class ScrollView;
class Sprite;

/// Helpers that the two towers and their service client share.
namespace Utils {

// The 11 x 11 board, its world positions, and the cells of its wall tilemap.

/// Cuts toward zero.
Cell XYtoGrid(Vec2 pos);
Vec2 GridToXY(Cell grid);
Cell GridToTilePosition(Cell grid);
Cell TilePositionToGrid(Cell tilePosition);

// Pictures and widgets.

/// Shows frame `index` of a sheet of the towers' assets, or the whole picture for -1. Does
/// nothing to a node that shows no picture; throws on a frame that the sheet lacks.
void ChangeSprite(Node& go, const std::string& sprite, int index);
void ChangeSprite(Node& go, const Sprite& sprite);
/// Dims a button, which stays pressable, and undoes that.
void ImageToGray(Node& button);
void ImageToColored(Node& button);
/// Brings the target's column to the view's left edge.
void ScrollSnapTo(ScrollView& scrollRect, const Node& target);

// Story variables. Without a flowchart, the running tower's is meant. A list of names is one text
// variable whose items are joined by "|".

int FlowGetInteger(Handle<Flowchart> flowChat, const std::string& key);
void FlowSetInteger(Handle<Flowchart> flowChat, const std::string& key, int num);
void FlowIntergerAdd(Handle<Flowchart> flowChat, const std::string& key, int num);
void FlowStringsAdd(Handle<Flowchart> flowChat, const std::string& key, const std::string& name,
                    bool unique);
std::vector<std::string> FlowStringsGetAll(Handle<Flowchart> flowChat, const std::string& key);
bool FlowStringsContains(Handle<Flowchart> flowChat, const std::string& key,
                         const std::string& name);

// Digests and Unix seconds.

std::string MD5Encrypt(std::string_view strToEncrypt);
std::string MD5EncryptByBytes(std::string_view bytes);
/// To the nearest second, halves to even.
std::int64_t GetTimeStamp(DateTime current = DateTime::Now());
/// Of an HTTP "Date" header; 0 when it cannot be read.
std::int64_t GMT2TimeStamp(const std::string& gmt);

} // namespace Utils
