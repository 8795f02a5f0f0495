/// Shows the panels of newly opened features and then the tutorials, in a fixed order and never two at a time.
#pragma once

#include "game/core/Singleton.h"
#include "game/tutorial/Tutorial.h"

namespace game {

class UnlockCondition;
class UnlockNewFeaturePanel;

class TutorialController : public Singleton<TutorialController> {
public:
    void Describe(Fields& fields) override;
    void Boot() override;
    void OnDestroyed() override;

    /// The first pending panel; when there is none, the first tutorial that is due.
    void ShowUnlockNewFeaturePanels();
    /// With `emitEvent` its closing leads on to the next panel or tutorial.
    void ShowUnlockNewFeaturePanel(const UnlockCondition& condition, bool emitEvent);

    /// A tutorial or a panel is on screen, so popups that open by themselves wait.
    bool tutorialShowing = false;

    Handle<Tutorial> spawnUnitTutorial, x2SpeedButtonTutorial;
    Handle<Tutorial> summonTutorial, checkCardInforTutorial;
    Handle<Tutorial> summonSkillCardTutorial, checkSkillCardInforTutorial, equipSkillCardTutorial;
    std::vector<Handle<Tutorial>> tutorials; ///< Those that the cloud save lists by their ids.

private:
    void ShowTutorials();

    Handle<Tutorial> battleStartTutorial, upgradeTutorial, openEvolutionTutorial, exchangeGemsForCoinsTutorial;
    Handle<Tutorial> dungeonTutorial, upgradeMasteryNodeTutorial;
    /// They recur: while the home page's battle is beyond the army's age, to evolve whenever that can be paid, and
    /// otherwise, after each defeat there, to go back to a battle that can be won.
    Handle<Tutorial> evolveTutorial, goBackTutorial;
    Handle<Node> unlockNewFeaturePanelGroupTransform;
    Template<UnlockNewFeaturePanel> unlockNewFeaturePanelTemplate;
};

} // namespace game
