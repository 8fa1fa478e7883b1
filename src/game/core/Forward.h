#pragma once

// The types that App, the asset registry and the buses name, so that none of them includes another subsystem.

namespace Tessal {

struct Sprite;

// Services
class AssetManager;
class AudioController;
class Auth;
class ChallengeManager;
class Cloud;
class CloudFunctions;
class CurriculumManager;
class Database;
class GameSettings;
class NotificationsManager;
class PublicCloudStorage;
class RemoteConfig;
class SaveData;
class TextToSpeechManager;
class TimeManager;
class UiHelper;

// Components, held as Ref<T>
class AnswerButton;
class BattleCardController;
class CategoryCard;
class Collectable;
class EnemyRunner;
class MultipleChoiceButton;
class PlatformPage;
class RadioButton;
class RecipeCard;
class RouteOption;
class Runner;
class SlidingTile;
class StatusEffectIcon;
class StatusEffectManager;
class WordBuilderButton;

// Records, held as shared_ptr<T>
class CardAdventureState;
class CategoryData;
class ChallengeData;
class Conversation;
class FlashCardData;
class QuestionData;
class StatusEffectState;
class StoreItemInstance;
class UnitData;

// Passed by value
class LootInstance;

// Definitions and their parts, held as const T*
class AvatarAssets;
class BoosterPackData;
class CardAdventureGameData;
class CardData;
class CardEffectType;
class CharacterTracingData;
class CollectableLootData;
class DifficultyData;
class EnemyData;
class FrontierData;
class GameData;
class HubData;
class InvasionData;
class ItemLootData;
class LanguagePairData;
class OmenData;
class PlayerCardData;
class QuestData;
class RecipeLootData;
class RegionNodeData;
class ResourceLootData;
class RouteData;
class SkinData;
class SpeakerData;

// An enumeration inside a class cannot be declared ahead. These stand outside theirs, which give them a name within.
enum class CustomizerSection;  // AvatarCustomizer::CustomizerSection
enum class GameTitle;          // GameData::GameTitle
enum class PlatformPageKind;   // Platform::Page
enum class RouteLength;        // RouteData::RouteLength
enum class RouteNodeType;      // RouteNodeState::Type

}  // namespace Tessal
