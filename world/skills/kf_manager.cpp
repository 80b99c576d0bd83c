/*
 * Fills the three art tables and makes the global manager; files are read into locals first, so a
 * throw while reading replaces nothing, and CreateSkillData hands over its manager only once
 * LoadTables and OpenShows have succeeded.
 */
#include "world/skills/kf_manager.h"

#include <memory>
#include <utility>

#include "world/skills/skill_files.h"

void NQV_KFManager::LoadTables() {
  std::vector<KFNameRec> names = LoadKFName();
  std::vector<KFLearnRec> learns = LoadKFLearn();
  std::vector<KFAtrRec> attributes = LoadKFAtr();
  Names = std::move(names);
  Learns = std::move(learns);
  KFAtr.Create(std::move(attributes));
}

NQV_KFManager& SkillData() {
  if (!KFManager) KFManager.Create();
  return *KFManager;
}

void CreateSkillData() {
  auto manager = std::make_unique<NQV_KFManager>();
  manager->LoadTables();
  manager->OpenShows();
  KFManager.Adopt(std::move(manager));
}
