#pragma once

#include "platform/base/Timers.h"
#include "platform/engine/Stage.h"
#include "platform/engine/Templates.h"
#include "platform/render/Sprite.h"
#include "services/AssetTypes.h"

class ResourcePackage;

/// What the two BundleManagers do whatever their root.
struct PackageAccess {
    static ResourcePackage& GetPackage();
    static std::string GetResVersion();

protected:
    static bool Holds(const std::string& location);
    static std::string WithoutPictureExtension(const std::string& path);
};

/// Loads from the resource package by paths below `Root::basePath`. A path may leave out its
/// extension. A missing asset, or one of another kind, gives an empty value.
template <class Root>
struct BundleFacade : PackageAccess {
    static Handle<Node> InstantiatePrefab(const std::string& path, Handle<Node> parent = nullptr,
                                          std::optional<Vec2> position = std::nullopt,
                                          std::optional<float> rotation = std::nullopt) {
        const Handle<Node> node = Templates::Instantiate(Root::basePath + path, parent, position);
        if (node && rotation) {
            node->SetRotation(*rotation);
        }
        return node;
    }

    /// For this one, the path must have its extension.
    static bool CheckLocationValid(const std::string& path) { return Holds(Root::basePath + path); }

    /// T is TextAsset (the bytes of any file), Sprite, AudioClip or Material.
    template <class T = TextAsset>
    static T LoadAsset(const std::string& path, bool fullpath = false) {
        return T::Load(fullpath ? path : Root::basePath + path);
    }
    /// Calls back in the next frame.
    template <class T>
    static void LoadAssetAsync(const std::string& path, const Callback<T>& onCompleted) {
        Timers::CallLater({Unowned, [path, onCompleted] { onCompleted(LoadAsset<T>(path)); }});
    }

    static AudioClip LoadAudioClip(const std::string& path) { return LoadAsset<AudioClip>(path); }
    static Sprite LoadSprite(const std::string& path) { return LoadAsset<Sprite>(path); }
    static Material LoadMaterial(const std::string& path) { return LoadAsset<Material>(path); }
    static std::vector<Sprite> LoadSubSprites(const std::string& path) {
        return Sprite::LoadSheet(Root::basePath + WithoutPictureExtension(path));
    }
    static Sprite LoadSubSpriteByName(const std::string& path, const std::string& assetName) {
        return LoadSprite(WithoutPictureExtension(path) + "#" + assetName);
    }
};

namespace Runekeep {

/// The assets of the start menu and the towers.
struct BundleManager : BundleFacade<BundleManager> {
    static constexpr const char* basePath = "Assets/Res/";

    /// `path` is a full folder; the empty one means the start menu's and towers' scenes.
    static void LoadScene(const std::string& sceneName, const std::string& path = "") {
        Stage::LoadScene((path.empty() ? "Assets/Res/Scenes" : path) + "/" + sceneName);
    }
};

} // namespace Runekeep

namespace Deepward {

/// The assets of the main game.
struct BundleManager : BundleFacade<BundleManager> {
    static constexpr const char* basePath = "Assets/Deepward/Res/";

    static void LoadScene(const std::string& sceneName, const std::string& directionary) {
        Stage::LoadScene(basePath + directionary + "/" + sceneName);
    }
};

} // namespace Deepward
