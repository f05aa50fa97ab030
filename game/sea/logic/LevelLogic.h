// What is known about a level without loading it.
#pragma once

#include "game/sea/logic/Infos.h"

#include <string>
#include <vector>

namespace saltmarrow {

class IGameLogic;

class ILevelDataProvider {
public:
    virtual ~ILevelDataProvider() = default;
    virtual std::string CurrentLevelId() const = 0;
    virtual bool IsLevelUnvisited(const std::string& levelId) const = 0;
    // From the level's save, with the timers as they stand now; from its map when it has no save.
    virtual std::vector<LevelResourceInfo> GetLevelResourceInfos(const std::string& levelId) const = 0;
};

class ILevelLogic : public ILevelDataProvider {};

class LevelLogic final : public ILevelLogic {
public:
    explicit LevelLogic(IGameLogic& gameLogic) : gameLogic(gameLogic) {}

    std::string CurrentLevelId() const override;
    bool IsLevelUnvisited(const std::string& levelId) const override;
    std::vector<LevelResourceInfo> GetLevelResourceInfos(const std::string& levelId) const override;

private:
    IGameLogic& gameLogic;
};

} // namespace saltmarrow
