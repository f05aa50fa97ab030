/*
 * Shows a list of options in a Dear ImGui window and draws that window through SDL's renderer.
 * Events are handed over first, and the next draw builds the window, remembers its rectangle,
 * renders it and then runs the pressed button's action. The options are shared by all consoles,
 * while the open state and rectangle belong to each one. Values are edited in place through the
 * pointers in the options.
 */
#include "engine/debug/DebugConsole.h"

#include "engine/base/Lists.h"

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <span>
#include <tuple>

namespace saltmarrow {

namespace {

std::vector<DebugOption> allOptions;

std::vector<std::string> Categories()
{
    std::vector<std::string> categories;
    for (const DebugOption& option : allOptions) {
        // Categories appear in the order in which the options first mention them, and their
        // options need not be adjacent.
        if (!Contains(categories, option.category))
            categories.push_back(option.category);
    }
    return categories;
}

void EditText(const char* name, std::string& text)
{
    // Has room for 127 characters and the terminator. The string is written back only when the
    // field reports an edit, so merely showing a longer one does not shorten it.
    std::array<char, 128> buffer{};
    text.copy(buffer.data(), buffer.size() - 1);
    if (ImGui::InputText(name, buffer.data(), buffer.size()))
        text = buffer.data();
}

// True when its button was pressed.
bool Show(const DebugOption& option)
{
    if (std::string* const* text = std::get_if<std::string*>(&option.subject))
        EditText(option.name.c_str(), **text);
    else if (int* const* number = std::get_if<int*>(&option.subject))
        ImGui::InputInt(option.name.c_str(), *number);
    else
        return ImGui::Button(option.name.c_str(), {-1, 0});
    return false;
}

// Returns a pointer into the shared list, which stays good only until the options are replaced.
const DebugOption* ShowAll()
{
    const DebugOption* pressed = nullptr;
    for (const std::string& category : Categories()) {
        if (!ImGui::CollapsingHeader(category.c_str()))
            continue;
        for (const DebugOption& option : allOptions) {
            if (option.category == category && Show(option))
                pressed = &option;
        }
    }
    return pressed;
}

} // namespace

void DebugConsole::SetOptions(std::vector<DebugOption> options)
{
    allOptions = std::move(options);
}

const std::vector<DebugOption>& DebugConsole::Options()
{
    return allOptions;
}

DebugConsole::DebugConsole(SDL_Renderer* renderer) : renderer(renderer)
{
    ImGui::CreateContext();
    // Without a file name ImGui neither loads nor saves window positions on disk.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui_ImplSDL2_InitForSDLRenderer(SDL_RenderGetWindow(renderer));

    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // Fetching the pixels also builds the font atlas, which has to exist before the first frame.
    // The atlas keeps ownership of them.
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    font = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(font, nullptr, pixels, 4 * width);
    SDL_SetTextureBlendMode(font, SDL_BLENDMODE_BLEND);
}

DebugConsole::~DebugConsole()
{
    // The texture belongs to the renderer, so the renderer must still be alive here.
    SDL_DestroyTexture(font);
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool DebugConsole::Handle(const SDL_Event& event)
{
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1 && !event.key.repeat)
        isOpen = !isOpen;
    // The toggle comes before this test, so the F1 that opens the console is already passed to
    // ImGui, while the one that closes it is not.
    if (!isOpen)
        return false;

    ImGui_ImplSDL2_ProcessEvent(&event);
    // Releases always get through, so that nothing stays held in the game. The console knows where the pointer is only
    // from its next frame on, so a press that comes with the pointer's arrival is judged by the window's place.
    if (event.type == SDL_MOUSEBUTTONDOWN)
        return ImGui::GetIO().WantCaptureMouse || IsOverWindow(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEWHEEL)
        return ImGui::GetIO().WantCaptureMouse;
    // Mouse movement and key releases end up here as false, though ImGui has seen them.
    return (event.type == SDL_KEYDOWN || event.type == SDL_TEXTINPUT) && ImGui::GetIO().WantCaptureKeyboard;
}

bool DebugConsole::Draw()
{
    if (!isOpen)
        return false;
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({20, 20}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({320, 640}, ImGuiCond_FirstUseEver);
    // Begin returns false for a collapsed window, yet End has to follow in either case. The
    // window's close button clears `isOpen` through the pointer.
    const DebugOption* pressed = ImGui::Begin("Debug options", &isOpen) ? ShowAll() : nullptr;
    const ImVec2 corner = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    // Kept for the presses that arrive before the next frame.
    std::tie(left, top, right, bottom) = std::tuple(corner.x, corner.y, corner.x + size.x, corner.y + size.y);
    ImGui::End();
    ImGui::Render();
    Render();

    // Show gives true only for a subject that is neither a string nor an int pointer, so the
    // variant surely holds an action. It runs once the ImGui frame is complete.
    if (pressed)
        Guard(pressed->name, std::get<Action>(pressed->subject));
    return true;
}

bool DebugConsole::IsOverWindow(int x, int y) const
{
    // The right and bottom edges are outside: a window at 20 that is 320 wide covers x from 20 to
    // 339.
    return isOpen && x >= left && x < right && y >= top && y < bottom;
}

// Debian's library is built without its back end for SDL_Renderer.
void DebugConsole::Render() const
{
    const ImDrawData& frame = *ImGui::GetDrawData();
    // ImGui's coordinates are window units; on a high-density display with scale 2, a vertex at
    // 100 lands on pixel 200.
    SDL_RenderSetScale(renderer, frame.FramebufferScale.x, frame.FramebufferScale.y);
    for (const ImDrawList* list : std::span(frame.CmdLists, frame.CmdListsCount)) {
        const ImDrawVert& first = list->VtxBuffer.front();
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImVec4& corners = command.ClipRect;
            // ImGui gives two corners and SDL wants a size: (20, 20, 340, 660) becomes 320 by 640
            // at (20, 20).
            const SDL_Rect clip{int(corners.x), int(corners.y), int(corners.z - corners.x), int(corners.w - corners.y)};
            SDL_RenderSetClipRect(renderer, &clip);
            // Position, colour and texture coordinates are interleaved in one vertex array, hence
            // the same stride for all three. Each command draws its own stretch of the shared
            // index buffer.
            SDL_RenderGeometryRaw(renderer, font, &first.pos.x, sizeof first,
                                  reinterpret_cast<const SDL_Color*>(&first.col), sizeof first, &first.uv.x,
                                  sizeof first, list->VtxBuffer.Size, list->IdxBuffer.Data + command.IdxOffset,
                                  int(command.ElemCount), sizeof(ImDrawIdx));
        }
    }
    // The renderer keeps its state, so without this later drawing would stay clipped to the last
    // command's rectangle.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderSetScale(renderer, 1, 1);
}

} // namespace saltmarrow
