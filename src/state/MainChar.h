#pragma once

#include "runtime/World.h"
#include "state/GlobalState.h"

namespace corvie {

class Hazard;

enum class MenuPage { nothing, stat, item };
enum class Jump { onFoot, gliding, flying };

/// The heroine in the overworld. There is one in each room, standing at the spawn point when it starts.
class objMainChar final : public Instance {
public:
    enum Timer { tick = 3, handBack = 4, menuGuard = 5, arrive = 6, recover = 9, steady = 10, dryOff = 11 };
    /// What `gmpos` and `gipos` point at.
    enum MenuRow { itemRow, statRow, talkRow };
    enum ItemAction { useItem, describeItem, dropItem };

    static constexpr double walkSpeed = 6;

    bool canMove = false;
    bool move = false; ///< the walking animation runs

    /// False in a cutscene: then `xspeed` and `yspeed` move her, and the scene chooses her sprite.
    bool gameplayOnly = true;
    double xspeed = 0;
    double yspeed = 0;
    bool overall = false; ///< a scene sets her depth

    // The menu. She keeps its state and reads its keys; the menu screen only draws it.
    bool canMenu = true; ///< false while it is open
    MenuPage mact = MenuPage::nothing;
    int gmpos = itemRow;
    int ipos = 0; ///< the Inventory slot; for one frame after a move it may lie one past either end
    int iposMax = 0;
    bool canItem = false; ///< an item is chosen, and the cursor is on its actions
    int gipos = useItem;
    bool canMenuContact = true; ///< false for a moment after a key that changes the page
    bool dog = false;           ///< a dog sits in the empty third row

    // The danger look, and being hurt.
    double alp = 0;      ///< 0 off to 1 full
    bool alping = false; ///< whether it is fading in or out
    bool canHurt = true;
    bool shaking = false;

    // The floor.
    bool slip = false;
    bool water = false;
    Jump jumpstate = Jump::onFoot;
    bool wallDance = false;
    bool spookydance = false;

    /// Takes control away and stops her. Whatever holds her for long (a battle, the shop, a scene) calls this in
    /// every frame, and then no fade-in sets her free.
    void freeze();
    /// Gives control back that many frames from now.
    void freeIn(int frames) { setTimer(handBack, frames); }
    /// Gives control back now, unless something is holding her.
    void freeUnlessHeld();

    /// Starts a cutscene's walk; it goes on until she is halted or frozen.
    void march(Facing facing, double pace);
    void halt();

    /// What counts as standing at an exit, for a heroine at that place.
    static Circle exitReach(Point place) { return {place, 25}; }

private:
    void create() override;
    void onTimer(int timer) override;
    void step() override;
    void collide() override;
    void draw(Painter& painter) override;

    // MainChar.cpp
    void holdOrFollowScene();
    void animateWalk();
    bool fading() const;
    void startRandomBattle();
    void takeExit();

    // MainCharWalk.cpp
    void walk();
    void faceAlongSpeed() const;

    // MainCharMenu.cpp
    void runMenu();
    void openMenu();
    void readMenuPageKeys();
    void runItemList();
    void openTopicPage();
    void guardMenu(int frames);

    // MainCharDanger.cpp
    void die();
    void fadeDangerLook();
    void showHurt();
    void touchHazards();
    void takeHit(const Hazard& hazard);
    void touchDangerZones();

    // MainCharFloor.cpp
    void danceAtWall();
    void slide();
    void ripple();
    void splash() const;
    void touchWater();
    void runSteamJump();
    void glideToPad();
    void fly();
    void readDanceKey();

    // MainCharDrawing.cpp
    void chooseSprite();
    void drawBody(Painter& painter) const;
    void drawDangerOverlay(Painter& painter) const;
    void drawSoul(Painter& painter) const;
    void drawWornArmor(Painter& painter) const;

    std::int64_t heldUntil_ = -1; ///< the last frame in which the latest `freeze` still holds her
    bool atExit_ = false;
    bool soulIm_ = false;
    int soulImInd_ = 0;
    int jumptimer_ = 0;
    int spintimer_ = 0;
    Facing jumpdir_ = Facing::down;
    double yback_ = 0; ///< where the flight ends
    int wallCount_ = 0;
    int waterCount_ = 0;
    double si_ = 0; ///< the dance's frame
};

/// `freeze`s the heroine, if the room has one.
void freezePlayer(World& world);

/// The facing probe: what it overlaps is within the heroine's reach.
class objMainCharMask final : public Instance {
public:
    /// Where it reaches, from her position: her feet and a little way ahead.
    static Box reach(Facing facing);

private:
    void create() override { step(); }
    void step() override;
};

class ObjectTypes;

void registerMainChar(ObjectTypes& types);

} // namespace corvie
