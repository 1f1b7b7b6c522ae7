#include "hero/RQ_HeroUIManager.h"

engine::Ref<RQ_HeroUIManager> RQ_HeroUIManager::instance;

void RQ_HeroUIManager::Awake() { instance = engine::Ref<RQ_HeroUIManager>(*this); }
