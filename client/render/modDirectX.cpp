#include "client/render/modDirectX.h"

#include "client/records/GameSession.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/modGraphicsPack.h"
#include "client/records/modOptions.h"
#include "client/render/GameArt.h"
#include "client/records/MapEditorRecord.h"
#include "client/render/frmGFX.h"
#include "client/render/modSound.h"
#include "platform/sys/Numeric.h"
#include "platform/sys/StateReset.h"
#include "platform/ui/DoEvents.h"

#include <QPointer>
#include <cstring>
#include <utility>

namespace velmora {

using platform::draw::Surface;

Surface BackBuffer;
Surface SpriteSurface;
Surface TileSurface;
Surface ItemSurface;
Surface SpellSurface;
Surface BigSpellSurface;
Surface WeatherSurface1;
Surface WeatherSurface2;
Surface BigSpriteSurface;
std::uint8_t TileSheetIsNight = 0;

namespace {

constexpr std::string_view kResourceNames[ResourcePictureCount] = {
    "HPMPBARS",  "HPMPBARSBORDER", "NPCHPBORDER", "POISON",        "RESTING",    "FROZEN",    "EMOTES",
    "SUNKDEMON", "BIGBLUEBIRD",    "POTIONICONS", "MAPEDITORICON", "CHATBUBBLE", "WEBLINK",   "DUELICON",
    "CTFFLAGS",  "CONTAINERSLOT",  "PARTYICON",   "TARGETICON",    "BOMBANI",    "EXPLOSION", "TILENUMS",
    "DIRBLOCKS", "PRESETTILEGRID", "FOOTPRINTS",  "NOFOOTPRINTS",
};

std::array<Surface, ResourcePictureCount> resourceSurfaces;
// The back buffer's pixels while no session draws: the next game entry at the same size blackens them instead
// of allocating (and touching page by page) up to seven megabytes again.
Surface spareBackBuffer;

std::function<platform::draw::SurfaceView*()> playFieldHook;
QPointer<platform::draw::SurfaceView> playField; // bound by the set-up; a deleted widget reads as none
bool ready = false;
// What the play field was last given to show: the back buffer's content id and a fingerprint of its pixels.
// A frame that leaves the back buffer alone (an idle view drawn again) or draws the same picture again does
// not repaint the play field: the paint costs far more than the fingerprint of the freshly drawn pixels.
std::uint64_t lastShownContent = 0;
std::uint64_t lastShown = 0;
bool lastShownKnown = false; // `lastShown` is the fingerprint of the pixels shown
platform::draw::Rect lastSource;
bool shownKnown = false;
// A view whose pixels change at every frame (players walking) gains nothing from the fingerprint. After
// kChangedBeforeSampling such frames in a row only two frames in a row of every kSampledFrames are
// fingerprinted, enough to see within a few frames that the pixels stopped changing.
constexpr int kChangedBeforeSampling = 8;
constexpr int kSampledFrames = 8;
int changedInARow = 0;
VELMORA_STATE_RESET(modDirectX, BackBuffer, SpriteSurface, TileSurface, ItemSurface, SpellSurface, BigSpellSurface,
    WeatherSurface1, WeatherSurface2, BigSpriteSurface, TileSheetIsNight, resourceSurfaces, spareBackBuffer,
    playField, ready, lastShownContent, lastShown, lastShownKnown, lastSource, shownKnown, changedInARow,
    playFieldHook);

std::uint64_t fingerprint(const platform::draw::Rect& source)
{
    // Eight lanes of add-and-rotate over pairs of pixels: every change of one pixel changes its lane, the
    // rotation makes the order count, and the loop vectorises. The lanes are mixed at the end.
    constexpr int kLanes = 8;
    std::uint64_t lane[kLanes] = {1, 2, 3, 4, 5, 6, 7, 8};
    const int pairs = source.width() / 2;
    const Surface& pixels = BackBuffer; // read only: a writable row would count as a change
    for (int y = source.top; y < source.bottom; ++y) {
        const platform::draw::Rgb* row = pixels.scanLine(y) + source.left;
        int p = 0;
        for (; p + kLanes <= pairs; p += kLanes)
            for (int k = 0; k < kLanes; ++k) {
                std::uint64_t w;
                std::memcpy(&w, row + 2 * (p + k), sizeof w);
                const std::uint64_t v = lane[k] + w;
                lane[k] = (v << 7) | (v >> 57);
            }
        for (int x = 2 * p; x < source.width(); ++x)
            lane[0] = lane[0] * 31 + row[x];
    }
    std::uint64_t h = 0;
    for (const std::uint64_t v : lane)
        h = (h ^ v) * 0x9E3779B97F4A7C15ull;
    return h;
}

// The pack's sheet goes to `surface` (at the given size, 0 for the picture's own) and to the picture store.
void target(int pack, Surface* surface, int width = 0, int height = 0)
{
    SetGraphicsPackTarget(pack, {surface, width, height, PictureStoreHandler(pack)});
}

// A pack sheet made afresh: what cannot be read leaves the surface uncreated.
void loadPackSurface(GraphicsPackNumber pack, Surface& surface, int width = 0, int height = 0)
{
    surface = Surface();
    target(pack, &surface, width, height);
    LoadGraphicsPack(pack);
}

bool wantsNightTiles()
{
    return NightTime == 1 && CurrentMap.Indoors != 1 && !InEditor;
}

} // namespace

std::string_view ResourcePictureName(ResourcePicture picture)
{
    return kResourceNames[picture];
}

Surface& ResourceSurface(ResourcePicture picture)
{
    return resourceSurfaces[static_cast<std::size_t>(picture)];
}

void SetPlayFieldHook(std::function<platform::draw::SurfaceView*()> hook)
{
    playFieldHook = std::move(hook);
}

void SetupDirectDrawAndSound()
{
    playField = playFieldHook ? playFieldHook() : nullptr;
    // The sound device is opened once per run (without one everything stays silent); the effect pool becomes
    // two empty slots again.
    SetupSoundEffects();
    ready = true;
    LoadAllSurfaces();
}

void LoadAllSurfaces()
{
    const int width = ScrlMaps != 0 ? 1536 : 512;
    const int height = ScrlMaps != 0 ? 1152 : 384;
    if (BackBuffer.isNull() && spareBackBuffer.width() == width && spareBackBuffer.height() == height)
        BackBuffer = std::move(spareBackBuffer);
    spareBackBuffer = Surface();
    BackBuffer.recreate(width, height);
    loadPackSurface(PackSprites, SpriteSurface);
    platform::DoEvents();
    LoadTileSurface();
    loadPackSurface(PackItems, ItemSurface);
    loadPackSurface(PackSpells, SpellSurface);
    loadPackSurface(PackBigSpells, BigSpellSurface);
    loadPackSurface(PackWeather1, WeatherSurface1, 512, 1024);
    loadPackSurface(PackWeather2, WeatherSurface2, 896, 64);
    for (int n = 0; n < ResourcePictureCount; ++n) {
        auto picture = LoadResourcePicture(kResourceNames[n]);
        resourceSurfaces[std::size_t(n)] = picture ? std::move(*picture) : Surface();
    }
    loadPackSurface(PackBigSprites, BigSpriteSurface);
}

void LoadTileSurface()
{
    if (!InGame)
        return;
    platform::DoEvents();
    target(PackTiles, &TileSurface);
    target(PackTilesNight, &TileSurface);
    if (CurrentMap.Indoors == 1 || NightTime == 0 || InEditor) {
        if (LoadGraphicsPack(PackTiles))
            TileSheetIsNight = 0;
    } else if (NightTime == 1) {
        if (LoadGraphicsPack(PackTilesNight))
            TileSheetIsNight = 1;
    }
    platform::DoEvents();
}

void RefreshTileSheetForNight()
{
    if ((wantsNightTiles() ? 1 : 0) != TileSheetIsNight)
        LoadTileSurface();
}

bool IsDisplayLost()
{
    return platform::draw::isDisplayLost();
}

void RestoreAllSurfaces()
{
    platform::draw::restoreDisplay();
}

bool IsDirectXReady()
{
    return ready;
}

platform::draw::Rect CameraSource()
{
    if (ScrlMaps == 0)
        return {0, 0, 512, 384};
    const PlayerRecord& p = Players[MyIndex];
    const int left = 512 + (p.X - 7) * 32 + static_cast<int>(platform::roundHalfEven(p.XOffset));
    const int top = 384 + (p.Y - 5) * 32 + static_cast<int>(platform::roundHalfEven(p.YOffset));
    return {left, top, left + 512, top + 384};
}

void PresentBackBuffer(const platform::draw::Rect& source)
{
    if (!playField)
        return;
    const bool inside = source.left >= 0 && source.top >= 0 && source.right <= BackBuffer.width() &&
                        source.bottom <= BackBuffer.height() && source.width() > 0 && source.height() > 0;
    if (inside) {
        const bool sameView = shownKnown && source == lastSource && playField->surface() == &BackBuffer;
        if (sameView && BackBuffer.contentId() == lastShownContent)
            return;
        lastShownContent = BackBuffer.contentId();
        if (!sameView)
            changedInARow = 0;
        const bool sampling = changedInARow >= kChangedBeforeSampling;
        if (sampling && changedInARow % kSampledFrames >= 2) {
            lastShownKnown = false;
        } else {
            const std::uint64_t shown = fingerprint(source);
            if (sameView && lastShownKnown && shown == lastShown) {
                changedInARow = 0;
                return;
            }
            lastShown = shown;
            lastShownKnown = true;
        }
        if (++changedInARow == kChangedBeforeSampling + kSampledFrames)
            changedInARow = kChangedBeforeSampling;
    }
    shownKnown = inside;
    lastSource = source;
    playField->present(&BackBuffer, source);
}

void ReleaseDirectX()
{
    if (playField)
        playField->present(nullptr, {});
    playField = nullptr;
    shownKnown = false;
    // The packs go on feeding the picture store (the start window's sprite previews) but no surface.
    for (int pack = 0; pack < GraphicsPackCount; ++pack)
        SetGraphicsPackTarget(pack, {nullptr, 0, 0, PictureStoreHandler(pack)});
    if (!BackBuffer.isNull())
        spareBackBuffer = std::move(BackBuffer);
    for (Surface* surface : {&BackBuffer, &SpriteSurface, &TileSurface, &ItemSurface, &SpellSurface, &BigSpellSurface,
                             &WeatherSurface1, &WeatherSurface2, &BigSpriteSurface})
        *surface = Surface();
    for (Surface& surface : resourceSurfaces)
        surface = Surface();
    ready = false;
}

} // namespace velmora
