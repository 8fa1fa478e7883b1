/*
 * Sets the World's ambient light by the clock, and moves and fills the layers of the background.
 * The light is recomputed at start and on each clock change. Parallax and InfiniteBG instead check
 * the main camera every frame and move their own object only when they have to. BGPanel is
 * passive: its sprites and place come from whoever calls Initialize.
 */
#include "game/adventure/backgrounds/Backgrounds.h"

#include <array>

#include "base/Math.h"
#include "game/core/App.h"
#include "game/core/events/AdventureEvents.h"

namespace Tessal {

TESSAL_COMPONENT(DayNightCycle);
TESSAL_COMPONENT(Parallax);
TESSAL_COMPONENT(InfiniteBG);
TESSAL_COMPONENT(BGPanel);
TESSAL_DEFINITION(BGPanelData);

Color AmbientColour(TimeManager::TimeOfDay timeOfDay, float completion) {
    using enum TimeManager::TimeOfDay;
    namespace Colors = App::Colors;
    // From, middle and to: each phase blends through its own colour in two halves.
    std::array<Color, 3> colours;
    switch (timeOfDay) {
        case Night: colours = {Colors::AmbientNight, Colors::AmbientNight, Colors::AmbientNight}; break;
        case Dawn: colours = {Colors::AmbientNight, Colors::AmbientDawn, Colors::AmbientDay}; break;
        case Day: colours = {Colors::AmbientDay, Colors::AmbientDay, Colors::AmbientDay}; break;
        case Dusk: colours = {Colors::AmbientDay, Colors::AmbientDusk, Colors::AmbientNight}; break;
    }
    // At exactly 0.5 the first half ends on the middle colour, where the second begins, so there
    // is no jump. Dawn at 0.75 gives x = 0.25 and h = 0.5: halfway from AmbientDawn to AmbientDay.
    const bool secondHalf = completion > 0.5f;
    const float x = secondHalf ? completion - 0.5f : completion;
    const Color& from = secondHalf ? colours[1] : colours[0];
    const Color& to = secondHalf ? colours[2] : colours[1];
    // The clamp holds a completion outside 0 to 1 at the end colours.
    const float h = Clamp01(2 * x);
    return {from.r + (to.r - from.r) * h, from.g + (to.g - from.g) * h, from.b + (to.b - from.b) * h,
            from.a + (to.a - from.a) * h};
}

// ---- DayNightCycle

void DayNightCycle::OnCreate() {
    Subscribe(AdventureEvents::OnClockChange, &DayNightCycle::UpdateAmbientColour);
}

void DayNightCycle::OnStart() {
    globalLight = self.As<Camera>();
    UpdateAmbientColour();
}

void DayNightCycle::UpdateAmbientColour() {
    // The clock event is subscribed to in OnCreate, before OnStart sets the camera, so a change
    // may arrive with no light to set.
    if (!globalLight || !App::time) return;
    globalLight.SetAmbientLight(AmbientColour(App::time->GetTimeOfDay(), App::time->GetTimeOfDayCompletion()));
}

// ---- Parallax

void Parallax::OnStart() {
    mainCamera = Camera::Main();
    if (mainCamera) lastCameraPosition = mainCamera.Position();
}

void Parallax::OnUpdate() {
    if (!mainCamera) return;
    const Vec2 position = mainCamera.Position();
    if (position == lastCameraPosition) return;
    const Vec2 moved = position - lastCameraPosition;
    Vec2 offset = self.LocalPosition();
    // With a delay of 0.25, a camera move of 4 shifts the layer by 1 across, but by 0.5 upwards,
    // as vertical movement counts half.
    if (translateX) offset.x += parallaxDelay * moved.x;
    if (translateY) offset.y += parallaxDelay * 0.5f * moved.y;
    self.SetLocalPosition(offset);
    // Updated even for an axis that is switched off, so its movement never piles up.
    lastCameraPosition = position;
}

// ---- InfiniteBG

void InfiniteBG::OnStart() {
    bgSpriteRenderer = self.As<Image>();
    startingX = self.Position().x;
}

float InfiniteBG::Width() const {
    return self.Size().x;
}

void InfiniteBG::OnUpdate() {
    const Camera camera = Camera::Main();
    if (!camera || !linkedBG) return;
    const float left = camera.ScreenToWorld({0, 0}).x;
    const Vec2 position = self.Position();
    // A strip 20 wide at x = 0 stays until the view's left edge passes 10.
    if (left > position.x + Width() * 0.5f) {
        self.SetPosition({linkedBG->self.Position().x + linkedBG->Width() * 0.5f - 0.2f, position.y});
    }
}

// ---- BGPanel

void BGPanelData::Fields(Archive& field) {
    field("mainGroundSprite", mainGroundSprite);
    field("foreGroundSprite", foreGroundSprite);
    field.Required("id", id);
}

void BGPanel::Initialize(const BGPanelData* panelData, float x, float y) {
    // Kept as a pointer, so the data must outlive the panel. It must be set before LoadSprites,
    // which reads it.
    data = panelData;
    self.SetLocalPosition({x, y});
    LoadSprites();
}

// The foreground doesn't count towards the width.
float BGPanel::Width() const {
    return mainGroundRenderer.Size().x;
}

void BGPanel::LoadSprites() {
    mainGroundRenderer.SetSprite(data->mainGroundSprite);
    foreGroundRenderer.SetSprite(data->foreGroundSprite);
}

}  // namespace Tessal
