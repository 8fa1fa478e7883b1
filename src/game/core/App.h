#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "base/Math.h"
#include "base/Task.h"
#include "game/core/Forward.h"
#include "game/core/scenes/SceneName.h"

namespace Tessal {

class Routine;
class SceneObject;

/// Where every part of the game finds the long-lived services. Include a service's own header to use it.
namespace App {

/// While there is a Game.
extern Cloud* cloud;

// ---- From LoadBase on: the persistent object and its components

extern SceneObject global;
extern Ref<AssetManager> assets;
extern Ref<GameSettings> settings;
extern Ref<TimeManager> time;
extern Ref<ChallengeManager> challengeManager;
extern Ref<NotificationsManager> notificationsManager;
extern Ref<UiHelper> uiHelper;
/// May be absent.
extern Ref<TextToSpeechManager> tts;

/// Replaced by each pass of the loading screen.
extern std::shared_ptr<RemoteConfig> remoteConfig;

// ---- From InitializeBase on

extern std::shared_ptr<SaveData> save;
extern Auth* auth;
extern CloudFunctions* functions;
extern std::shared_ptr<Database> db;
extern std::shared_ptr<CurriculumManager> curriculumManager;
extern std::shared_ptr<PublicCloudStorage> storage;
extern bool initialized;

/// The pair that a player chose before having an account.
extern const LanguagePairData* tempLanguagePairData;

// ---- Start-up

/// Binds the persistent object's components.
void LoadBase();
/// Makes the other services, once; it needs the remote configuration. A later call only authorises the storage client
/// if that still has no token.
Task<> InitializeBase();
/// Ends every service.
void ShutDown();

void LockFrameRate();
/// 1 is 60 frames a second, anything else 30. The device remembers it.
void SetFrameRate(int id);
void OnDeepLinkActivated(const std::string& url);

// ---- Changes of scene. Each one cancels an earlier one that still waits for the curriculum.

void GoToScene(SceneName newScene);
/// Fades the music out and the scene's cover in, and switches a second later. It ends with the component that starts
/// it.
Routine FadeToScene(SceneName newScene, bool requireCurriculumLoaded);
/// The same on the persistent object, so that it outlives the caller.
void StartFadeToScene(SceneName newScene, bool requireCurriculumLoaded);
Routine GoToSceneOnceCurriculumLoaded(SceneName newScene);
/// Fades, and switches once all of the tasks have succeeded.
Task<> GoToSceneAfterLoad(SceneName newScene, std::vector<AnyTask> tasks);

// ---- The player

bool IsSessionActive();
/// Throws when nobody is signed in.
std::string UserId();
/// Null before the first game, and while the current game is not the adventure.
std::shared_ptr<CardAdventureState> CurCardAdventure();
/// The adventure's state, whichever game is current.
std::shared_ptr<CardAdventureState> StoryState();
int AdventurerLevel();
const LanguagePairData* CurLanguagePairData();

// ---- The build and the device

/// A development build, or a version or a player that the remote configuration lists.
bool IsDebugBuild();
/// In a debug build, starts the developer panel, once.
void AddDebugControlsIfAppropriate();
/// Logs it and, unless this is a debug build, reports it as a crash.
void LogException(const std::exception& exception) noexcept;
void LogException(const std::exception_ptr& exception) noexcept;

std::string StoreName();
float DeviceDiagonalSizeInInches();
bool IsTablet();

// ---- The open scene

/// The parent of pop-ups that cover the whole screen.
SceneObject OverlayParent();
Ref<AudioController> GetAudioController();

/// Templates see these as `Colors.<name>`.
namespace Colors {

inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color CorrectPale{0.549f, 0.831f, 0.706f, 1};
inline constexpr Color CorrectLight{0.271f, 0.725f, 0.486f, 1};
inline constexpr Color CorrectDark{0.224f, 0.573f, 0.396f, 1};
inline constexpr Color CorrectDarkest{0.141f, 0.357f, 0.247f, 1};
inline constexpr Color IncorrectPale{0.831f, 0.549f, 0.557f, 1};
inline constexpr Color IncorrectLight{0.725f, 0.271f, 0.282f, 1};
inline constexpr Color IncorrectDark{0.573f, 0.224f, 0.227f, 1};
inline constexpr Color IncorrectDarkest{0.357f, 0.141f, 0.141f, 1};
inline constexpr Color WarningLight{1, 0.745f, 0.49f, 1};
inline constexpr Color AmbientDay{1, 1, 1, 1};
inline constexpr Color AmbientDusk{0.592f, 0.678f, 0.816f, 1};
inline constexpr Color AmbientDawn{0.937f, 0.827f, 0.827f, 1};
inline constexpr Color AmbientNight{0.45f, 0.45f, 0.45f, 1};
inline constexpr Color bgNeutralSelectGood{0.757f, 0.902f, 0.839f, 1};
inline constexpr Color bgNeutralLight{1, 0.9764f, 0.9019f, 1};
inline constexpr Color bgNeutralMid{0.949f, 0.929f, 0.855f, 1};
inline constexpr Color bgNeutralDark{0.851f, 0.835f, 0.769f, 1};
inline constexpr Color text{0.345f, 0.251f, 0.208f, 1};
inline constexpr Color black33{0, 0, 0, 0.33f};
inline constexpr Color disabledOpaque{0.729f, 0.729f, 0.729f, 1};
inline constexpr Color disabled{0.5f, 0.5f, 0.5f, 0.5f};
inline constexpr Color cardCommon{1, 1, 1, 1};
inline constexpr Color cardEpic{0.867f, 0.337f, 1, 1};
inline constexpr Color cardUncommon{0.588f, 1, 0.537f, 1};
inline constexpr Color cardRare{0.29f, 0.957f, 0.973f, 1};
inline constexpr Color invisible{0, 0, 0, 0};

}  // namespace Colors
}  // namespace App

}  // namespace Tessal
