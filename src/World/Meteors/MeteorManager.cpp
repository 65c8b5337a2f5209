/*
 * Runs two independent spawn clocks, for bad and good meteors, and sets up each meteor they
 * release. When a clock passes its randomly drawn limit, it is reset, a new limit is drawn and
 * CreateMeteor copies the prefab, registers the copy with the turret and gives it price, speed and
 * sway. The price methods also decide between gems and money and leave that answer in
 * rewardIsDiamond, which CreateMeteor reads afterwards. Bullet and tutorial meteors skip the
 * clocks but restart the bad one.
 */
#include "World/Meteors/MeteorManager.h"

#include <algorithm>
#include <cmath>

#include "Economy/KeyStore.h"
#include "Economy/Research/EpicResearchManager.h"
#include "Economy/Wallet/AnimalCreator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"
#include "Engine/Time/Random.h"
#include "Engine/Time/Time.h"
#include "Foundation/Storage/LocalData.h"
#include "World/Meteors/MeteorScript.h"
#include "World/Turret/BoostManagement.h"
#include "World/Turret/TurretAI.h"

namespace Ondara {

namespace {

using Engine::Random;

float RF(float min, float max) { return Random::Range(min, max); }
int RI(int min, int max) { return Random::Range(min, max); }

// The drawn limit between |low·w| and |high·w|.
float Limit(float low, float high) {
    // Both bounds use the same factor: with w = 0.5, Limit(10, 45) draws between 5 and 22.5
    // seconds.
    const float w = MeteorManager::FrequencyFactor();
    return RF(std::abs(low * w), std::abs(high * w));
}

}  // namespace

// Without a research manager the factor is 1. The sign is dropped, so -2 counts as 2, and 0.01 is
// raised to 0.05.
float MeteorManager::FrequencyFactor() {
    const EpicResearchManager* epic = EpicResearchManager::Instance;
    const float w = epic != nullptr ? static_cast<float>(epic->wMeteorsOccurFrequently) : 1.0f;
    // NaN reads as the minimum too.
    return std::abs(w) >= MIN_FREQUENCY_FACTOR ? std::abs(w) : MIN_FREQUENCY_FACTOR;
}

void MeteorManager::Start() {
    if (!turretScp) {
        if (Engine::GameObject* turret = Engine::GameObject::FindWithTag("turret")) turretScp = turret->GetComponent<TurretAI>();
    }
    GetMeteorLimitsAtStart();
}

// The opening limits differ from the later ones: the first bad meteor may come sooner (5 to 30
// against 10 to 45), the first good one later (180 to 240 against 120 to 180).
void MeteorManager::GetMeteorLimitsAtStart() {
    badMeteorLimit = Limit(5, 30);
    goodMeteorLimit = Limit(180, 240);
}

void MeteorManager::SetMeteorLimits(int meteorType) {
    if (meteorType == 1) badMeteorLimit = Limit(10, 45);
    if (meteorType == 2) goodMeteorLimit = Limit(120, 180);
}

void MeteorManager::Update() {
    // Returning here freezes both clocks and the idle countdown, which go on from the same values
    // when spawning is allowed again.
    if (disableMeteorSpawning) return;
    const float dt = Engine::Time::deltaTime();
    UpdateIdleFactor(dt);
    const AnimalCreator* wallet = AnimalCreator::Instance;
    const bool hasMoney = wallet != nullptr && wallet->moneyNum > 1;
    // The idle constant speeds up the clock, not the limit: at 4, a limit of 40 is passed after
    // just over 10 seconds. Without money the clock keeps counting, so an overdue meteor comes in
    // the first frame the wallet holds more than 1.
    if (badMeteorLimit < badMeteorTimer * idleConstant && hasMoney) {
        badMeteorTimer = 0;
        SetMeteorLimits(1);
        CreateMeteor(Kind::BAD);
    } else {
        badMeteorTimer += dt;
    }
    if (goodMeteorLimit < goodMeteorTimer * idleConstant && hasMoney) {
        goodMeteorTimer = 0;
        SetMeteorLimits(2);
        CreateMeteor(Kind::GOOD);
    } else {
        goodMeteorTimer += dt;
    }
}

// Any touch or click restarts the 30 seconds and returns the constant to 1. If they run out, the
// constant becomes 4, or stays at 1 with the turret boost bought, and the countdown starts over.
// Input is checked before the expiry, so a touch in the last frame still counts.
void MeteorManager::UpdateIdleFactor(float dt) {
    if (idleTimer > 0) {
        idleTimer -= dt;
        if (Engine::Input::touchCount() > 0 || Engine::Input::GetMouseButtonDown(0)) {
            idleTimer = IDLE_SECONDS;
            idleConstant = 1;
        }
    }
    if (idleTimer <= 0) {
        idleTimer = IDLE_SECONDS;
        const BoostManagement* turret = BoostManagement::Instance;
        idleConstant = turret != nullptr && turret->turretBoostNum == BoostManagement::BOUGHT ? 1.0f : 4.0f;
    }
}

// Restarting the bad clock keeps an ordinary bad meteor from following right behind. Neither the
// wallet nor disableMeteorSpawning is checked here, and the result is null when CreateMeteor
// fails.
MeteorScript* MeteorManager::BulletAstronautMeteors() {
    badMeteorTimer = 0;
    SetMeteorLimits(1);
    return CreateMeteor(Kind::BULLET);
}

MeteorScript* MeteorManager::TutorialAstronautMeteors() {
    badMeteorTimer = 0;
    SetMeteorLimits(1);
    return CreateMeteor(Kind::TUTORIAL);
}

// Returns the script on the copy's first child, while the turret and the parent are given the
// root. Null means that there was no prefab or that the copy had no such script.
MeteorScript* MeteorManager::CreateMeteor(Kind kind) {
    const Engine::GameObject* original = meteorPref.Get();
    if (original == nullptr) return nullptr;
    Engine::GameObject* root = Engine::Instantiate(original);
    root->transform()->SetPosition(firstMeteorPos);
    root->transform()->SetRotation(Engine::Quaternion::identity());
    root->SetActive(true);
    Engine::Transform* bodyPlace = root->transform()->GetChild(0);
    MeteorScript* body = bodyPlace != nullptr ? bodyPlace->gameObject()->GetComponent<MeteorScript>() : nullptr;
    // Checked before the turret hears of the meteor, so a failed copy is destroyed without ever
    // being registered.
    if (body == nullptr) {
        Engine::Destroy(root);
        return nullptr;
    }
    body->setRotation();
    // The turret may not have existed at Start, so it is looked for again; without one the meteor
    // still comes.
    if (!turretScp) {
        if (Engine::GameObject* turret = Engine::GameObject::FindWithTag("turret")) turretScp = turret->GetComponent<TurretAI>();
    }
    if (TurretAI* turret = turretScp.Get()) turret->AddMeteor(root);
    root->transform()->SetParent(meteorParent.Get(), false);
    root->transform()->SetLocalPosition(Engine::Vector3::zero());
    // A random turn about the vertical, so that meteors under the same parent get different
    // headings.
    root->transform()->SetLocalEulerAngles({0, RF(0, 360), 0});

    // The price must be drawn before rewardIsDiamond is copied below, since drawing it sets that
    // flag for this very meteor.
    switch (kind) {
        case Kind::BAD:
            body->rewardMag = BadMeteorPrice();
            body->speed = RF(0.2f, 0.35f);
            body->sinMag = 0;
            break;
        case Kind::GOOD:
            body->rewardMag = GoodMeteorPrice();
            body->speed = RF(0.35f, 0.6f);
            body->sinMag = RF(0.1f, 0.3f);
            break;
        case Kind::BULLET:
            body->rewardMag = BulletMeteorPrice();
            body->speed = RF(0.4f, 0.75f);
            body->sinMag = RF(0.05f, 0.25f);
            break;
        case Kind::TUTORIAL:
            body->rewardMag = BulletMeteorPrice();
            body->speed = RF(0.2f, 0.45f);
            body->sinMag = 0;
            break;
    }
    body->rewardIsDiamond = rewardIsDiamond;
    // Bullet and tutorial meteors carry the bad meteor's name too.
    root->SetName(kind == Kind::GOOD ? "good meteor" : "bad meteor");
    return body;
}

double MeteorManager::SkinFactor() const {
    // A bought Christmas or Valentine turret doubles the price, once.
    Storage::LocalDatabase& store = KeyStore();
    return store.GetInt(Storage::LocalData::ChristmasTurret) > 0 || store.GetInt(Storage::LocalData::ValentineTurret) > 0 ? 2.0 : 1.0;
}

namespace {

double PriceResearch() {
    const EpicResearchManager* epic = EpicResearchManager::Instance;
    return epic != nullptr ? epic->gMeteorPriceIncreaseByRate : 1.0;
}

// Without a wallet the income is 0, and money rewards shrink to their flat random part.
double MoneyPerSecond() {
    const AnimalCreator* wallet = AnimalCreator::Instance;
    return wallet != nullptr ? wallet->moneyPerSec : 0.0;
}

}  // namespace

// Gems come in about 15% of the draws. Otherwise the reward is some seconds of income plus a flat
// sum: with 100 a second, factor 10, research 1 and 300 flat it is 1300, or 2600 with a doubling
// turret.
double MeteorManager::BadMeteorPrice() {
    const double g = PriceResearch();
    const int roll = RI(0, 1000);
    double price = 0;
    rewardIsDiamond = roll <= 150;
    if (rewardIsDiamond) {
        price = g * RI(1, 3);
    } else {
        const float factor = RF(5, 25);
        price = MoneyPerSecond() * factor * g + RI(100, 600);
    }
    return price * SkinFactor();
}

// Built like the bad price, with gems in about 30% of the draws and larger amounts: 100 a second
// at factor 150 plus 3000 flat gives 18000.
double MeteorManager::GoodMeteorPrice() {
    const double g = PriceResearch();
    const int roll = RI(0, 1000);
    double price = 0;
    rewardIsDiamond = roll <= 300;
    if (rewardIsDiamond) {
        price = g * RI(20, 30);
    } else {
        const float factor = RF(100, 200);
        price = MoneyPerSecond() * factor * g + RI(2000, 5000);
    }
    return price * SkinFactor();
}

double MeteorManager::BulletMeteorPrice() {
    const double g = PriceResearch();
    const int roll = RI(0, 1000);
    // One draw serves both outcomes: b = 20 means 20 gems, or 20 seconds of income plus the flat
    // sum, each scaled by the research factor.
    const int b = RI(10, 30);
    rewardIsDiamond = roll <= 80;
    const double price = rewardIsDiamond ? g * b : MoneyPerSecond() * b * g + RI(100, 600);
    return price * SkinFactor();
}

void MeteorManager::AddMeteorWhenTurretIsNull(Engine::GameObject* go) { meteorTempList.push_back({go, 100}); }

}  // namespace Ondara
