#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Vector3.h"
#include "Engine/Render/DrawList.h"

namespace Ondara {

// The one place that says how the colony world looks: where things stand,
// their sizes and colours. The builders read it; features that add objects
// (meteors, the turret, decorations) add entries here and never touch the
// renderer. Units are metres; y is up; the rocket stands near the origin
// and the colonies lie to the north (+z).
struct ColonyLook {
    enum class Shape { BOX, SPHERE, ROCK, CYLINDER, CONE, CAPSULE };

    // A standing decoration of one primitive.
    struct Prop {
        Shape shape = Shape::BOX;
        Engine::Vector3 position;
        Engine::Vector3 scale = Engine::Vector3::one();
        Engine::Vector3 euler;
        Engine::Color32 color;
        bool lying = false;  // flat on the ground: drawn under what stands
        bool glow = false;   // unlit: it shines in its own colour
    };

    struct Palette {
        Engine::Color32 groundLight, groundDark, rock, skyTop, skyBottom;
    };

    // Camera: looks down at the target at pitch degrees from distance.
    Engine::Vector3 cameraTarget{-1, 0, 12};
    float cameraPitch = 50;
    float cameraDistance = 56;
    float cameraFieldOfView = 45;
    // Zoom is the half height of the view at the target, in metres.
    float cameraMinZoom = 10;
    float cameraMaxZoom = 40;
    // The cloud transition: clouds this far before the camera, spread over
    // this height, each waiting this far beside its place.
    float cloudDepth = 10;
    float cloudSpan = 8.4f;
    float cloudTravel = 5;
    float cloudPuffSize = 0.62f;
    Engine::Color32 cloudLight{252, 252, 255, 255};
    Engine::Color32 cloudShade{206, 212, 236, 255};
    Engine::Vector3 lightEuler{50, -35, 0};
    Engine::Color32 lightColor{255, 244, 226, 255};
    float ambient = 0.55f;

    float groundSize = 240;
    int groundCells = 48;
    float groundCurvature = 170;
    float groundRoughness = 0.3f;

    Engine::Vector3 rocketPad{-5, 0, 1};
    // Local to the pad: the rocket's door and a step away from it.
    std::vector<Engine::Vector3> rocketPoints{{1.8f, 0, 0.6f}, {3.2f, 0, 1.6f}};
    // The shared road from the rocket's door to the colonies, in world space.
    std::vector<Engine::Vector3> road{{-2.6f, 0, 1.6f}, {1, 0, 5}, {4.5f, 0, 10}, {8, 0, 15}, {10, 0, 20}};
    // The bullet astronaut's way out to its jumping spot and back to the road.
    std::vector<Engine::Vector3> bulletOut{{-2.6f, 0, 1.6f}, {-6, 0, 7}, {-10, 0, 9}};
    std::vector<Engine::Vector3> bulletBack{{-10, 0, 9}, {-6, 0, 7}, {1, 0, 5}, {4.5f, 0, 10},
                                            {8, 0, 15},  {10, 0, 20}, {10, 0, 22}};
    Engine::Vector3 cave{-11, 0, 23};
    // Local to the cave: outside, at the mouth, inside.
    std::vector<Engine::Vector3> cavePoints{{4.5f, 0, -2.5f}, {2.2f, 0, -1}, {0, 0, 0}};
    float roadTileSize = 1.5f;
    float roadTileGap = 0.35f;

    Engine::Color32 roadColor{236, 222, 190, 255};
    Engine::Color32 padColor{150, 156, 170, 255};
    Engine::Color32 rocketBody{244, 244, 248, 255};
    Engine::Color32 rocketTrim{226, 72, 62, 255};
    Engine::Color32 rocketWindow{110, 200, 255, 255};
    Engine::Color32 gantry{255, 184, 60, 255};
    Engine::Color32 smoke{236, 236, 240, 255};
    Engine::Color32 fire{255, 170, 60, 255};
    Engine::Color32 caveRock{122, 98, 86, 255};
    Engine::Color32 caveMouth{30, 22, 26, 255};
    // The fleet's road runs along x at this z; the garage stands at its west
    // end with its door to the east, the shipping building beside it.
    float vehicleRoadZ = 17.2f;
    float vehicleRoadFrom = -48;
    float vehicleRoadTo = 48;
    Engine::Vector3 garageDoorAt{-26, 0, 17.2f};
    Engine::Vector3 shippingBuilding{3, 0, 11};
    Engine::Vector3 shippingHall{-3, 0, -0.6f};  // local to the shipping building
    Engine::Color32 asphalt{70, 72, 84, 255};
    Engine::Color32 roadMark{236, 222, 190, 255};
    Engine::Color32 belt{52, 56, 70, 255};
    Engine::Color32 tyre{36, 38, 46, 255};
    std::vector<Engine::Color32> vehicleColors{{230, 90, 60, 255}, {70, 150, 230, 255}, {250, 190, 50, 255}, {90, 190, 120, 255},
                                               {170, 100, 220, 255}};
    Engine::Color32 garageWall{196, 204, 214, 255};
    Engine::Color32 garageRoof{70, 120, 190, 255};
    Engine::Color32 garageDoor{60, 66, 80, 255};
    Engine::Color32 shadow{20, 12, 30, 90};

    // Colony buildings by level band (1-5, 6-10, 11-15, 16-20): walls, roofs.
    std::vector<Engine::Color32> buildingWalls{
        {236, 226, 204, 255}, {214, 232, 240, 255}, {240, 220, 236, 255}, {250, 244, 220, 255}};
    std::vector<Engine::Color32> buildingRoofs{
        {86, 170, 120, 255}, {70, 140, 210, 255}, {190, 90, 170, 255}, {240, 180, 40, 255}};
    Engine::Color32 buildingWindow{255, 226, 130, 255};

    // Astronaut looks by part: suit, arms and legs, backpack, helmet, visor.
    struct Suit {
        std::string name;
        Engine::Color32 body, limbs, backpack, head;
    };
    Suit astronaut{"astronaut", {245, 245, 250, 255}, {220, 224, 232, 255}, {120, 130, 150, 255}, {250, 250, 255, 255}};
    Suit orange{"orange", {255, 140, 40, 255}, {240, 118, 30, 255}, {90, 96, 110, 255}, {255, 236, 220, 255}};
    Suit bullet{"bullet", {250, 206, 60, 255}, {230, 160, 40, 255}, {200, 60, 60, 255}, {255, 240, 200, 255}};
    Engine::Color32 visor{40, 70, 130, 255};
    Engine::Color32 gem{80, 240, 170, 255};
    Engine::Color32 gemGlitter{235, 255, 245, 255};
    Engine::Color32 gemText{176, 236, 255, 255};
    // The item above a carrier's head takes taps within this radius, in the
    // figure's units (fingers are bigger than gems).
    float gemTapRadius = 9;  // about 1.2 m
    Engine::Color32 warningRed{235, 40, 40, 255};
    float astronautScale = 0.13f;  // the figure is built in units of 1/0.13 m

    // Meteors start at this point of the sky above the colony and fly out
    // along random headings; a dark rock glowing at its cracks, with a trail.
    Engine::Vector3 meteorSky{1, 11, 9};
    float meteorSize = 1.5f;
    float meteorTapRadius = 2.2f;  // fingers are bigger than rocks
    Engine::Color32 meteorRock{74, 60, 70, 255};
    Engine::Color32 meteorCrack{255, 128, 40, 255};
    Engine::Color32 meteorTrail{255, 168, 70, 255};
    Engine::Color32 explosionFire{255, 196, 80, 255};
    Engine::Color32 explosionSmoke{190, 180, 186, 255};
    Engine::Color32 priceText{255, 232, 120, 255};
    // Reward texts are drawn facing the screen and rise straight up, about 4 m
    // over their 100 frames.
    Engine::Vector3 rewardTextFacing{0, 0, 0};
    float rewardTextRisePerFrame = 0.04f;
    // The turret stands beside the road; its head turns, its twin barrels
    // fire laser bolts.
    Engine::Vector3 turretBase{8, 0, 4};
    float turretHeadHeight = 2.3f;
    float turretScale = 1.3f;
    Engine::Color32 turretBody{96, 104, 128, 255};
    Engine::Color32 turretHead{214, 220, 232, 255};
    Engine::Color32 turretBarrel{52, 56, 70, 255};
    Engine::Color32 laser{110, 240, 255, 255};
    Engine::Color32 turretAlert{255, 214, 40, 255};

    // Research decorations: where each group stands (world space).
    struct DecorationPlaces {
        Engine::Vector3 greenHouse{-19, 0, 13}, caveUpgrades{-6.5f, 0, 19.5f}, trophy{-2.5f, 0, 7.2f},
            cheaperLogistics{14, 0, 13}, astroClock{-5, 0, 8.5f}, betterAmmunition{11.5f, 0, 1},
            cheaperUpgrades{-13, 0, -7}, lunarCommunication{-20, 0, 1}, paymentTech{24, 0, 26.7f},
            portal{18, 0, 7}, smartAim{11.5f, 0, 7.5f}, highOctane{-10, 0, -1}, largerStorage{-1, 0, -3},
            advancedLauncher{-5, 0, 1}, moreMeteors{3, 0, -6}, astroClicker{1.5f, 0, 0.5f},
            spaceRealEstate{16, 0, 26.7f}, spaceScience{-21, 0, 7};
    };
    DecorationPlaces decorations;
    // Buildings reached by taps, and their sites' look.
    Engine::Vector3 researchLab{-11.2f, 0, 12.5f};
    Engine::Vector3 solarField{-10, 0, -11};
    Engine::Vector3 crane{20, 0, 18};
    Engine::Vector3 portalGate{18, 0, 7};
    Engine::Vector3 billboard{-20, 0, 21};
    Engine::Color32 labWall{232, 236, 246, 255};
    Engine::Color32 labDome{120, 190, 255, 255};
    Engine::Color32 glass{170, 230, 250, 255};
    Engine::Color32 plant{70, 190, 90, 255};
    Engine::Color32 solarPanel{40, 70, 150, 255};
    Engine::Color32 metal{170, 176, 190, 255};
    Engine::Color32 gold{255, 200, 60, 255};
    Engine::Color32 silver{210, 216, 228, 255};
    Engine::Color32 bronze{205, 127, 60, 255};
    Engine::Color32 portalGlow{170, 110, 255, 255};
    Engine::Color32 lampGlow{255, 236, 160, 255};
    Engine::Color32 crate{190, 140, 80, 255};
    Engine::Color32 scaffold{255, 170, 40, 255};
    Engine::Color32 gear{255, 214, 60, 255};
    // Seasonal figures.
    Engine::Vector3 halloweenSite{-5, 0, 21};
    Engine::Vector3 christmasSite{3, 0, 20.5f};
    // The Christmas snowman stands on open ground right of the road, above the turret.
    Engine::Vector3 snowmanSite{9, 0, 12.5f};
    Engine::Color32 snow{250, 252, 255, 255};
    Engine::Vector3 sleighFlight{1, 6.5f, 11};  // the centre of its round
    float sleighRadius = 8;
    Engine::Vector3 ufo{-9, 9, 23};
    Engine::Color32 pumpkin{255, 130, 30, 255};
    Engine::Color32 spiderBody{52, 30, 70, 255};
    Engine::Color32 spiderEyes{255, 60, 60, 255};
    Engine::Color32 santaRed{220, 40, 50, 255};
    Engine::Color32 pine{40, 130, 80, 255};
    Engine::Color32 deer{150, 100, 60, 255};
    Engine::Color32 ufoHull{190, 200, 220, 255};

    std::vector<Prop> props;

    // The look of a planet by its index (the palettes repeat).
    static Palette PlanetPalette(int planetIndex);
    // The default layout with its rocks and craters.
    static ColonyLook Default();
};

}  // namespace Ondara
