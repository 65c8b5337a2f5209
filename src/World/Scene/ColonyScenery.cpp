/*
 * Builds the base of the colony scene (camera, light, ground, cave, garage and colony buildings)
 * out of parts made by the MeshKit, with colours and measures read from the look. Each builder
 * makes an empty object, hangs parts on it in local coordinates, then adds the tap boxes and
 * components that other code works with. AddPoints, AddTapArea and Tiles are the shared helpers,
 * so waypoints, tap boxes and road tiles come out alike wherever they are used. ColonyBuilding
 * does the most: it derives size, floors, roof and extras from the level and returns a hidden
 * object.
 */
#include "World/Scene/ColonyScenery.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/World/Camera.h"
#include "Engine/World/CameraControls.h"
#include "Engine/World/Collider.h"
#include "Engine/World/DirectionalLight.h"
#include "World/Cameras/GameCamera.h"
#include "World/Construction/ColonyConstruction.h"
#include "World/Construction/ConsSmoke.h"
#include "World/Effects/ColonyParticle.h"
#include "World/Scene/RoadTiles.h"
#include "World/Walkers/HouseWaypoints.h"

namespace Ondara::ColonyScenery {

namespace {

using Engine::Color32;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
using Shape = ColonyLook::Shape;

// Doors and windows lie on walls: sorted a little nearer, they stay in front.
constexpr float DECAL_OFFSET = -1.5f;

Color32 Darker(Color32 c, float k) {
    return {static_cast<std::uint8_t>(c.r * k), static_cast<std::uint8_t>(c.g * k), static_cast<std::uint8_t>(c.b * k), c.a};
}

}  // namespace

// Dragging and pinching sit on the rig while the camera is its child, so moving the rig keeps the
// camera's angle and distance to the ground point unchanged.
void AddCameraAndLight(const ColonyLook& look, const ColonyLook::Palette& palette) {
    // The controls move the rig over the ground; the camera looks at its point.
    GameObject* rig = GameObject::Create("Camera Rig");
    rig->transform()->SetPosition(look.cameraTarget);
    GameObject* eye = GameObject::Create("Main Camera", rig->transform());
    eye->SetTag("MainCamera");
    const float pitch = look.cameraPitch * std::numbers::pi_v<float> / 180;
    // The bracket is a unit vector, so the camera always starts cameraDistance away from the rig.
    // With a pitch of 30 and a distance of 40 it stands at (0, 20, -34.6). The same pitch, in
    // degrees, then tilts it back down to the rig; change both together or the rig leaves the
    // middle of the view.
    eye->transform()->SetLocalPosition(Vector3(0, std::sin(pitch), -std::cos(pitch)) * look.cameraDistance);
    eye->transform()->SetEulerAngles({look.cameraPitch, 0, 0});
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->fieldOfView = look.cameraFieldOfView;
    camera->farClipPlane = 400;
    camera->clearFlags = Engine::Camera::ClearFlags::GRADIENT;
    camera->backgroundTopColor = palette.skyTop;
    camera->backgroundColor = palette.skyBottom;
    camera->fog = true;
    // The fog takes the sky's bottom colour, so distant ground fades into the horizon without an
    // edge.
    camera->fogColor = palette.skyBottom;
    // The fog is measured from the camera, so cameraDistance is added to keep the ground around
    // the rig clear. At a distance of 40 it runs from 65 to 180, well inside the far plane of 400.
    camera->fogStart = look.cameraDistance + 25;
    camera->fogEnd = look.cameraDistance + 140;
    rig->AddComponent<Engine::CameraDragControl>()->camera = camera;
    auto* pinch = rig->AddComponent<Engine::CameraPinchControl>();
    pinch->camera = camera;
    pinch->minZoom = look.cameraMinZoom;
    pinch->maxZoom = look.cameraMaxZoom;
    eye->AddComponent<GameCamera>();

    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles(look.lightEuler);
    auto* light = sun->AddComponent<Engine::DirectionalLight>();
    light->color = look.lightColor;
    light->ambient = look.ambient;
}

// Lays the ground mesh, then the props in the order the look lists them.
void AddGround(const ColonyLook& look, const ColonyLook::Palette& palette, MeshKit& kit, Transform* parent) {
    // The mesh is made for this call rather than taken from the kit's shapes, so the face colours
    // written below touch nothing else.
    auto mesh = std::make_shared<Engine::Mesh>(
        Engine::Primitives::Ground(look.groundSize, look.groundCells, look.groundCurvature, look.groundRoughness, 11));
    // Faces of a few close tones, scattered, give the low-poly ground its facets.
    mesh->faceColors.resize(mesh->triangles.size());
    for (std::size_t i = 0; i < mesh->triangles.size(); ++i) {
        // Multiplying by a large odd constant scatters neighbouring faces without a random
        // generator, so the same mesh gets the same pattern on each build. Face 0 gives mix 0 and
        // face 1 gives mix 6.
        const std::size_t mix = (i * 2654435761u >> 7) % 9;
        // Of the nine values, one goes halfway to the dark tone, two go a quarter of the way and
        // six stay light.
        const float k = mix == 0 ? 0.5f : mix < 3 ? 0.25f : 0;
        // A blend per channel: light 200 and dark 120 at 0.25 give 180. The result lies between
        // the two tones, so it fits a byte even when the dark tone is the brighter one.
        mesh->faceColors[i] = {static_cast<std::uint8_t>(palette.groundLight.r + (palette.groundDark.r - palette.groundLight.r) * k),
                               static_cast<std::uint8_t>(palette.groundLight.g + (palette.groundDark.g - palette.groundLight.g) * k),
                               static_cast<std::uint8_t>(palette.groundLight.b + (palette.groundDark.b - palette.groundLight.b) * k), 255};
    }
    GameObject* ground = kit.Part("Ground", parent, mesh, kit.Colour(palette.groundLight), {0, -0.02f, 0});
    ground->GetComponent<Engine::MeshRenderer>()->renderQueue = Engine::RenderQueue::BACKGROUND;
    for (const ColonyLook::Prop& prop : look.props) {
        Color32 color = prop.color;
        // An alpha of 0 in the look means that no colour was chosen: flat props then take the dark
        // ground tone and standing ones the rock tone. It must be settled before the part and its
        // glow are made, as both use the result.
        if (color.a == 0) color = prop.lying ? palette.groundDark : palette.rock;
        GameObject* part = kit.Part("Prop", parent, prop.shape, color, prop.position, prop.scale, prop.euler);
        if (prop.glow) part->GetComponent<Engine::MeshRenderer>()->material = kit.Glow(color);
        if (prop.lying) part->GetComponent<Engine::MeshRenderer>()->renderQueue = Engine::RenderQueue::SURFACE;
    }
}

// One place for the tile's shape, colour, size and gap, used for the fixed roads here and for the
// branch that each building carries.
RoadTiles Tiles(const ColonyLook& look, MeshKit& kit) {
    return {kit.Shape(Shape::BOX), kit.Colour(look.roadColor), look.roadTileSize, look.roadTileGap};
}

void AddRoadTiles(const ColonyLook& look, MeshKit& kit, Transform* parent, const std::vector<Vector3>& path) {
    Tiles(look, kit).Lay(parent, path);
}

// The result keeps the order of the points, and the names count from 0, as in "Path0". An empty
// list gives an empty result.
std::vector<Engine::Ref<Transform>> AddPoints(const std::string& prefix, Transform* parent, const std::vector<Vector3>& points) {
    std::vector<Engine::Ref<Transform>> made;
    for (std::size_t i = 0; i < points.size(); ++i) {
        GameObject* point = GameObject::Create(prefix + std::to_string(i), parent);
        point->transform()->SetLocalPosition(points[i]);
        made.emplace_back(point->transform());
    }
    return made;
}

void AddCave(const ColonyLook& look, const ColonyLook::Palette& palette, MeshKit& kit, Transform* parent) {
    GameObject* cave = GameObject::Create("Cave", parent);
    cave->transform()->SetPosition(look.cave);
    Transform* at = cave->transform();
    const Color32 rock = Darker(look.caveRock, 1);
    kit.Part("Mound", at, Shape::ROCK, rock, {-1.5f, 1.2f, 1.5f}, {9, 6.5f, 8}, {0, 20, 0});
    kit.Part("Mound", at, Shape::ROCK, Darker(rock, 0.9f), {2.5f, 0.6f, 2.5f}, {5, 4, 5}, {10, 70, 0});
    kit.Part("Mound", at, Shape::ROCK, palette.rock, {-4.5f, 0.4f, -0.5f}, {4, 3, 4}, {0, 140, 0});
    kit.Part("Mouth", at, Shape::SPHERE, look.caveMouth, {2.3f, 0.9f, -1.2f}, {2.6f, 2.6f, 1.2f}, {0, -60, 0});
    // The tag goes on the holder, and the points are its numbered children, so their order in the
    // look is kept in the hierarchy.
    GameObject* points = GameObject::Create("Cave Waypoints", at);
    points->SetTag("cavewaypoints");
    AddPoints("Cave", points->transform(), look.cavePoints);
    // The tiles hang under the parent, not the cave, so the cave's position is added to each
    // point. The look must give at least two cave points.
    AddRoadTiles(look, kit, parent, {look.cave + look.cavePoints[0], look.cave + look.cavePoints[1]});
}

// The tag sits on a child so that the object's own tag stays free. The child is not moved, turned
// or scaled itself, so the box follows the object's own transform.
void AddTapArea(GameObject* object, const std::string& tag, Vector3 center, Vector3 size) {
    GameObject* area = GameObject::Create("Tap Area", object->transform());
    area->SetTag(tag);
    auto* box = area->AddComponent<Engine::BoxCollider>();
    box->center = center;
    box->size = size;
}

// The building becomes a sibling of the given door transform, not its child, so moving the door
// does not carry the walls along.
GameObject* AddGarage(const ColonyLook& look, MeshKit& kit, Transform* garage) {
    GameObject* building = GameObject::Create("Garage Building", garage->parent());
    Vector3 at = garage->position();
    // The door's height is dropped to stand the building on the ground. The walls are 6 deep, so
    // setting the centre back by 3 puts the front wall exactly at the door's x: a door at 20 gives
    // a centre at 17.
    at.y = 0;
    // Built with its door on the local -z face, turned so the door looks down the road (+x).
    building->transform()->SetPosition(at - Vector3(3, 0, 0));
    building->transform()->SetLocalEulerAngles({0, -90, 0});
    Transform* place = building->transform();
    // First: the planet gives the drive in front of the door its road colour.
    kit.Part("Drive", place, Shape::BOX, look.roadColor, {0, 0.04f, -4.6f}, {6, 0.08f, 3.2f});
    kit.Part("Walls", place, Shape::BOX, look.garageWall, {0, 2, 0}, {9, 4, 6});
    // The roof's underside is at 3.95, a little below the wall tops at 4, so no gap shows between
    // them.
    kit.Part("Roof", place, Shape::BOX, look.garageRoof, {0, 4.2f, 0}, {9.6f, 0.5f, 6.6f});
    // The front wall is at z -3. The door reaches out to -3.07 and the stripe to -3.09, so neither
    // shares a plane with the wall.
    for (GameObject* decal : {kit.Part("Door", place, Shape::BOX, look.garageDoor, {0, 1.6f, -3.02f}, {5, 3, 0.1f}),
                              kit.Part("Stripe", place, Shape::BOX, look.gantry, {0, 3.4f, -3.04f}, {6, 0.3f, 0.1f})}) {
        decal->GetComponent<Engine::MeshRenderer>()->depthOffset = DECAL_OFFSET;
    }
    // The box reaches from -0.1 to 4.5 in height and so takes in the roof, whose top is at 4.45.
    AddTapArea(building, "shipping", {0, 2.2f, 0}, {9.6f, 4.6f, 6.6f});
    return building;
}

namespace {

// The scaffold and the smoke a bought colony rises in (hidden until then).
void AddColonyConstruction(const ColonyLook& look, MeshKit& kit, GameObject* building, Vector3 size) {
    // The size is the space to enclose, not the building's own. The component receives the
    // scaffold and puffs by reference and both start inactive, so it has to switch them on itself.
    auto* construction = building->AddComponent<ColonyConstruction>();
    construction->height = size.y + 0.4f;
    GameObject* scaffold = GameObject::Create("Scaffold", building->transform());
    Transform* frame = scaffold->transform();
    const float hx = size.x / 2, hz = size.z / 2;
    for (float x : {-hx, hx}) {
        for (float z : {-hz, hz}) kit.Part("Pole", frame, Shape::BOX, look.scaffold, {x, size.y / 2, z}, {0.2f, size.y, 0.2f});
    }
    // Two rings of bars, at half and at full height: a size of 6 puts them at 3 and 6.
    for (int level = 1; level <= 2; ++level) {
        const float y = size.y * static_cast<float>(level) / 2;
        for (float z : {-hz, hz}) kit.Part("Bar", frame, Shape::BOX, look.scaffold, {0, y, z}, {size.x, 0.15f, 0.15f});
        for (float x : {-hx, hx}) kit.Part("Bar", frame, Shape::BOX, look.scaffold, {x, y, 0}, {0.15f, 0.15f, size.z});
    }
    scaffold->SetActive(false);
    construction->scaffold = scaffold;
    for (int i = 0; i < 5; ++i) {
        // Five steps of 1.26 radians make about one full turn, so the puffs surround the building.
        // Their ring is stretched to the half width and half depth, and their heights alternate
        // between 0.6 and 1.5.
        const float angle = static_cast<float>(i) * 1.26f + 0.4f;
        GameObject* puff = kit.Part("Puff", building->transform(), Shape::SPHERE, look.smoke,
                                    {std::cos(angle) * hx, 0.6f + static_cast<float>(i % 2) * 0.9f, std::sin(angle) * hz}, Vector3::zero());
        // The puffs are made at zero scale; this value varies over 2.2, 2.8 and 3.4 so that they
        // don't all look the same.
        puff->AddComponent<ConsSmoke>()->scaleHorizon = 2.2f + static_cast<float>(i % 3) * 0.6f;
        puff->AddComponent<ColonyParticle>();
        puff->SetActive(false);
        construction->puffs.emplace_back(puff);
    }
}

}  // namespace

GameObject* ColonyBuilding(const ColonyLook& look, MeshKit& kit, int level, float measure, Transform* parent) {
    GameObject* building = GameObject::Create("Colony Building " + std::to_string(level), parent);
    // Switched off before anything is added, so the parts and components below join an object that
    // is already inactive.
    building->SetActive(false);
    Transform* place = building->transform();
    // Five levels share a colour band: 1 to 5 use band 0, 6 to 10 band 1. Levels past the last
    // band keep its colours. The wall list must not be empty, and the roof list must be at least
    // as long, since the index is limited by the walls alone.
    const std::size_t band = std::min<std::size_t>(static_cast<std::size_t>((level - 1) / 5), look.buildingWalls.size() - 1);
    const Color32 wall = look.buildingWalls[band];
    const Color32 roof = look.buildingRoofs[band];
    const float width = measure * 0.62f;
    const float depth = width * 0.75f;
    // A floor is added every four levels: levels 1 to 4 have one, 5 to 8 two, and level 20 has
    // five.
    const int floors = 1 + (level - 1) / 4;
    const float floorHeight = 2.2f;
    // Local +z is the front: the colonies turn their buildings to face the road.
    kit.Part("Plinth", place, Shape::BOX, look.padColor, {0, 0.15f, 0}, {width + 1.2f, 0.3f, depth + 1.2f});
    for (int floor = 0; floor < floors; ++floor) {
        // Each floor is narrower than the one below by a tenth of the ground floor, so the fifth
        // is at 0.6. Floors stack from the plinth's top at 0.3, which puts the first two centres
        // at 1.4 and 3.6.
        const float shrink = 1 - 0.1f * static_cast<float>(floor);
        const float y = 0.3f + floorHeight * (static_cast<float>(floor) + 0.5f);
        kit.Part("Floor", place, Shape::BOX, floor % 2 == 0 ? wall : Darker(wall, 0.92f), {0, y, 0},
                 {width * shrink, floorHeight, depth * shrink});
        // The depth is shrunk as well, so the windows follow the front wall of their own floor as
        // it steps back.
        kit.Part("Windows", place, Shape::BOX, look.buildingWindow, {0, y + 0.25f, depth * shrink / 2 + 0.03f},
                 {width * shrink * 0.72f, floorHeight * 0.3f, 0.08f})
            ->GetComponent<Engine::MeshRenderer>()->depthOffset = DECAL_OFFSET;
    }
    // The door stands on the plinth and overlaps the ground floor's window band. It reaches 0.1
    // out from the wall against the windows' 0.07, so it covers them.
    kit.Part("Door", place, Shape::BOX, look.garageDoor, {0, 0.3f + 0.7f, depth / 2 + 0.05f}, {1.2f, 1.4f, 0.1f})
        ->GetComponent<Engine::MeshRenderer>()->depthOffset = DECAL_OFFSET;
    const float top = 0.3f + floorHeight * static_cast<float>(floors);
    // The topmost floor's shrink, so that the dome fits it: two floors give 0.9.
    const float roofShrink = 1 - 0.1f * static_cast<float>(floors - 1);
    // Levels 1 to 3 have a single floor, so the pointed roof needs no shrink. Level 4 still has
    // one floor but already gets the dome.
    if (level < 4) {
        // A four-sided roof: a cone of four sides, turned square to the walls.
        kit.Part("Roof", place, std::make_shared<Engine::Mesh>(Engine::Primitives::Cone(4)), kit.Colour(roof),
                 {0, top + 0.9f, 0}, {width * 0.78f * 1.42f, 1.8f, depth * 0.78f * 1.42f})
            ->transform()->SetLocalEulerAngles({0, 45, 0});
    } else {
        kit.Part("Dome", place, Shape::SPHERE, roof, {0, top, 0}, Vector3::one() * width * 0.62f * roofShrink);
    }
    // The extras add up: a building of level 16 also has the silo and the mast.
    if (level >= 6) {
        kit.Part("Silo", place, Shape::CYLINDER, roof, {width * 0.62f, 1.9f, -depth * 0.1f}, {1.5f, 1.6f, 1.5f});
        kit.Part("Silo Cap", place, Shape::CONE, wall, {width * 0.62f, 3.9f, -depth * 0.1f}, {1.6f, 0.8f, 1.6f});
    }
    if (level >= 11) {
        kit.Part("Mast", place, Shape::CYLINDER, look.padColor, {-width * 0.3f, top + 1.6f, 0}, {0.14f, 1.6f, 0.14f});
        kit.Part("Beacon", place, Shape::SPHERE, look.rocketTrim, {-width * 0.3f, top + 3.3f, 0}, {0.5f, 0.5f, 0.5f});
    }
    if (level >= 16) {
        // The wing spans from 0.97 to 0.47 of the width on the left, so it cuts slightly into the
        // main wall at 0.5 and leaves no gap.
        kit.Part("Wing", place, Shape::BOX, Darker(wall, 0.9f), {-width * 0.72f, 1.5f, 0}, {width * 0.5f, 3, depth * 0.7f});
        kit.Part("Wing Dome", place, Shape::SPHERE, roof, {-width * 0.72f, 3, 0}, {width * 0.45f, width * 0.3f, width * 0.45f});
    }
    // The box stands on the ground and ends 1 above the top floor: a top of 4.7 gives a centre of
    // 2.85 and a height of 5.7.
    AddTapArea(building, "colonies", {0, top / 2 + 0.5f, 0}, {width + 1.2f, top + 1, depth + 1.2f});
    // The extra 0.8 sets the poles 0.4 outside the walls.
    AddColonyConstruction(look, kit, building, {width + 0.8f, top + 0.6f, depth + 0.8f});
    // The path: from in front of the building to its door.
    auto* path = building->AddComponent<HouseWaypoints>();
    // Ordered from the road inwards; the last point is the building's centre, so the path leads
    // through the door.
    path->houseWaypoints = AddPoints("Path", place, {{0, 0, depth / 2 + 3.5f}, {0, 0, depth / 2 + 0.8f}, {0, 0, 0}});
    // The tiles' path ends at 0.7 from the wall, just short of the plinth, which reaches out 0.6.
    AddRoadTiles(look, kit, place, {{0, 0, depth / 2 + 3.5f}, {0, 0, depth / 2 + 0.7f}});
    auto* branch = building->AddComponent<RoadBranch>();
    branch->tiles = Tiles(look, kit);
    // The branch gets the road's last point, so the look's road must not be empty.
    branch->from = look.road.back();
    return building;
}

}  // namespace Ondara::ColonyScenery
