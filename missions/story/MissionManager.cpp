#include "missions/story/MissionManager.h"

#include "services/ads/Ads_Manager.h"
#include "services/ads/HLT_AdIDs.h"

void MissionManager::JustDestroycruntmission() {
  if (currMission) engine::Destroy(currMission.get());
  currMission.reset();
  for (const engine::Ref<engine::GameObject>& o : missionStartObjHide)
    if (o) o->SetActive(false);
  if (HLT_AdIDs::IfUseInterinsidegameplay && Ads_Manager::Instance) Ads_Manager::Instance->ShowInterstitial();
}
