// Typed commands: the only way in which views change the logic layer's state.
#pragma once

namespace saltmarrow {

class IGameLogic;

class IGameCommand {
public:
    virtual ~IGameCommand() = default;
    virtual void Execute(IGameLogic& gameLogic) const = 0;
};

class ICommandService {
public:
    virtual ~ICommandService() = default;
    // Runs it at once; an exception goes to the caller.
    virtual void ExecuteCommand(const IGameCommand& command) = 0;
};

class CommandService final : public ICommandService {
public:
    explicit CommandService(IGameLogic& gameLogic) : gameLogic(gameLogic) {}

    void ExecuteCommand(const IGameCommand& command) override { command.Execute(gameLogic); }

private:
    IGameLogic& gameLogic;
};

} // namespace saltmarrow
