#pragma once

#include <memory>
#include <vector>

#include "engine/View.h"

namespace Tessal {

class FlashCardData;

/// The words that are about to be asked for the first time, by topic. Its end is AdventureEvents::OnCloseNewWordList.
class NewWordList : public Component {
public:
    void Initialize(const std::vector<std::shared_ptr<FlashCardData>>& flashCardData);

private:
    void OnCreate() override;
    void Close();

    SceneObject wordListCardParent{this, "wordListCardParent"};
    Setting<std::string> topicTemplate{this, "topicTemplate"};
    Button closeButton{this, "page.backButton"};
    Button continueButton{this, "continueButton"};
};

}  // namespace Tessal
