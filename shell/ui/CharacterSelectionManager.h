/*
 * Adapts the shared SelectionScreen to a list of characters: the public methods forward to base
 * operations under character names, and the protected overrides hand the base its items, images,
 * goal values and texts.
 */
#pragma once
// The character selection screen. Choices are saved; gameplay does not read them.
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "shell/ui/SelectionScreen.h"

struct Character {
  std::string characterId;
  engine::Ref<engine::GameObject> characterObject;
  float health = 0, power = 0, height = 0, age = 0;
  bool isFree = false;
  int price = 0;  // coins the unlock button takes; 0: it unlocks at once
};

class CharacterSelectionManager : public SelectionScreen {
  ENGINE_COMPONENT(CharacterSelectionManager, SelectionScreen)
 public:
  std::vector<Character> characters;
  // Images and goal values pair up by stat number: stat 2, for example, is heightFill and
  // targetHeight.
  engine::Ref<engine::Image> healthFill, powerFill, heightFill, ageFill;
  float targetHealth = 0, targetPower = 0, targetHeight = 0, targetAge = 0;

  void DisableAllCharacters() { ShowAllOff(); }
  void LoadCharacter(int index) { ShowItem(index); }
  void NextCharacter() { ShowNext(); }
  void PreviousCharacter() { ShowPrevious(); }
  void UnlockCharacter(const std::string& id) { Unlock(id); }
  void SelectCharacter() { SelectShown(); }
  void UpdateButtons(const Character& item) { RefreshButtons(View(item)); }
  void SetTargetStats(const Character& item) { SetTargets(View(item)); }

  static void Reflect(engine::TypeBuilder<CharacterSelectionManager>& t);

 protected:
  int ItemCount() const override { return static_cast<int>(characters.size()); }
  // The index is not checked, so it must lie between 0 and ItemCount() - 1; with an empty list no
  // index is valid.
  ItemView ItemAt(int index) const override { return View(characters[static_cast<std::size_t>(index)]); }
  engine::Ref<engine::Image>& Fill(int stat) override;
  float& Target(int stat) override;
  const Texts& texts() const override;

 private:
  static ItemView View(const Character& item);
};
