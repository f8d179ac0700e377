/*
 * Steps through a list of sprites on the fixed update and shows each on the node's image. The sign
 * of frameTimer is the state: negative means stopped, zero or more means running. Play starts the
 * timer, FixedUpdate moves the frame on, and Stop ends the run and calls back.
 */
#include "services/SimpleFrameAnimation.h"

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/engine/Element.h"
#include "platform/engine/Image.h"
#include "platform/engine/Templates.h"

Handle<Node> SimpleFrameAnimation::PlayEffect(const std::string& path, Vec2 position,
                                              Handle<Node> parent) {
    const Handle<Node> effect = Templates::Instantiate("res/" + path, parent, position);
    if (effect) {
        effect->GetComponent<SimpleFrameAnimation>()->PlayOnce({effect.Get(), &Node::Destroy});
    }
    return effect;
}

void SimpleFrameAnimation::Configure(const Element& element) {
    frameInterval = element.Float("frameInterval", frameInterval);
    loop = element.Bool("loop", loop);
    playsAtStart = element.Bool("auto", playsAtStart);
    backward = element.Bool("backward", backward);
    if (element.Has("sprites")) {
        sprites = Sprite::LoadSheet(element.Text("sprites"));
    }
}

void SimpleFrameAnimation::Start() {
    if (playsAtStart) {
        Play();
    }
}

void SimpleFrameAnimation::Play() {
    if (sprites.empty()) {
        Log::Warning("{} Can't Play, No Sprites", Name());
        return;
    }
    frameTimer = 0;
    // Goes on from the current frame; only PlayOnce and Reset go back to the opening one.
    ShowFrame(frameIndex);
}

void SimpleFrameAnimation::PlayOnce(const Action& onEnd, bool playBackward) {
    backward = playBackward;
    loop = false;
    // Needs `backward` set first: of five sprites, the opening frame is 4 when backward and 0
    // otherwise.
    frameIndex = OpeningFrame();
    Play();
    callback = onEnd;
}

void SimpleFrameAnimation::Stop() {
    // Set before the callback, so that a callback that plays again is not stopped by this line.
    frameTimer = STOPPED;
    callback();
}

void SimpleFrameAnimation::Reset() {
    frameTimer = STOPPED;
    if (!sprites.empty()) {
        ShowFrame(OpeningFrame());
    }
}

void SimpleFrameAnimation::FixedUpdate() {
    if (frameTimer < 0) {
        return;
    }
    frameTimer += Time::FIXED_DELTA;
    if (frameTimer < frameInterval) {
        return;
    }
    // Time beyond the interval is dropped, so a frame lasts whole steps: with steps of 0.04 and an
    // interval of 0.1 it changes at 0.12.
    frameTimer = 0;
    const int next = frameIndex + (backward ? -1 : 1);
    if (next >= 0 && next < std::ssize(sprites)) {
        ShowFrame(next);
    } else if (loop) {
        ShowFrame(OpeningFrame());
    } else {
        Stop();
    }
}

void SimpleFrameAnimation::ShowFrame(int index) {
    frameIndex = index;
    GetNode().To<Image>().SetSprite(sprites.at(index));
}
