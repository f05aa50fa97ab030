// The pirate level and the experience towards the next one.
#pragma once

namespace saltmarrow {

class IGameLogic;

class IPirateLevelDataProvider {
public:
    virtual ~IPirateLevelDataProvider() = default;
    virtual int PirateMaxLevel() const = 0;
    virtual int PirateLevel() const = 0;
    virtual int PirateXp() const = 0;
};

class IPirateLevelLogic : public IPirateLevelDataProvider {
public:
    // Throws at the highest level. Experience left over on reaching that is kept.
    virtual void AddPirateXp(int xp) = 0;
};

class PirateLevelLogic final : public IPirateLevelLogic {
public:
    explicit PirateLevelLogic(IGameLogic& gameLogic) : gameLogic(gameLogic) {}

    void AddPirateXp(int xp) override;
    int PirateMaxLevel() const override;
    int PirateLevel() const override;
    int PirateXp() const override;

private:
    IGameLogic& gameLogic;
};

} // namespace saltmarrow
