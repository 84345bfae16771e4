#include "ParticleEmitter.h"

#include <gtest/gtest.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <ios>
#include <optional>
#include <vector>

#include "KitStateGuard.h"
#include "RandomSeeds.h"
#include "WindowSize.h"

namespace {

const ofxVec2f kSpawnPoint(640, 710);

// The fountain's own emitter.
ParticleEmitter fountain() { return ParticleEmitter(kSpawnPoint, 3, 3.0f, 6.0f, -90.0f, 20.0f); }

// Draws the generator still has to give up to `r`; tells how many values an update consumed.
int drawsTaken(const std::vector<int>& sequence) {
    const int next = ofRandomInt();
    for (size_t i = 0; i < sequence.size(); ++i) {
        if (sequence[i] == next) return static_cast<int>(i);
    }
    return -1;
}

const std::vector<int> kSeedOneSequence = {41, 18467, 6334, 26500, 19169, 15724, 11478};

double degrees(const ofxVec2f& v) {
    constexpr double kPi = 3.14159265358979323846;
    return std::atan2(v.y, v.x) * 180.0 / kPi;
}

// Bytes of heap in use, where the C library tells (glibc does; Windows' runtime does not).
std::optional<size_t> heapInUse() {
#ifdef __GLIBC__
    return mallinfo2().uordblks;
#else
    return std::nullopt;
#endif
}

class ParticleEmitterTest : public KitStateTest {
protected:
    void SetUp() override {
        setWindowSize(1280, 720);
        ofSeedRandom(1);
    }
};

TEST_F(ParticleEmitterTest, FirstUpdateLaunchesRateParticlesAtTheSpawnPoint) {
    ParticleEmitter emitter = fountain();
    EXPECT_EQ(emitter.particleCount(), 0);
    emitter.update();
    ASSERT_EQ(emitter.particleCount(), 3);
    for (const Particle& particle : emitter.particles) {
        EXPECT_EQ(particle.position.x, 640.0f);
        EXPECT_EQ(particle.position.y, 710.0f);
        EXPECT_EQ(particle.position.z, 0.0f);
    }
    emitter.update();
    EXPECT_EQ(emitter.particleCount(), 6);
}

TEST_F(ParticleEmitterTest, SeededRunGivesExactSpeedsVelocitiesAndPositions) {
    ParticleEmitter emitter = fountain();
    emitter.update();
    // Draws in pairs, speed then direction: (41, 18467), (6334, 26500), (19169, 15724). The
    // expected values were worked outside this code from the launch rule, every float rounding
    // applied explicitly: speed = float(3 + float(3r) / 32768), direction likewise over
    // [-110, -70), a = float(direction × π/180 in double), v = float(speed × cos a, sin a).
    struct Launch {
        float speed, velocityX, velocityY;
    };
    const Launch expected[] = {
        {0x1.807bp+1f, 0x1.10ea74p-3f, -0x1.801a18p+1f},
        {0x1.ca3ap+1f, 0x1.87fc0ep-1f, -0x1.bfa00ep+1f},
        {0x1.30518p+2f, -0x1.11dbap-4f, -0x1.3049ccp+2f},
    };
    int index = 0;
    for (const Particle& particle : emitter.particles) {
        SCOPED_TRACE(testing::Message() << "particle " << index);
        EXPECT_EQ(particle.radius, expected[index].speed);
        EXPECT_EQ(particle.velocity.x, expected[index].velocityX)
            << std::hexfloat << particle.velocity.x;
        EXPECT_EQ(particle.velocity.y, expected[index].velocityY)
            << std::hexfloat << particle.velocity.y;
        EXPECT_EQ(particle.velocity.z, 0.0f);
        ++index;
    }
    emitter.update();
    index = 0;
    for (const Particle& particle : emitter.particles) {
        if (index == 3) break;
        EXPECT_EQ(particle.position.x, 640.0f + expected[index].velocityX);
        EXPECT_EQ(particle.position.y, 710.0f + expected[index].velocityY);
        ++index;
    }
}

TEST_F(ParticleEmitterTest, CullsOnThePreviousPositionBeforeMoving) {
    ParticleEmitter emitter(kSpawnPoint, 0, 3, 6, -90, 20);
    emitter.particles.emplace_back(ofxVec2f(100, std::nextafter(0.0f, -1.0f)), ofxVec2f(0, 0),
                                   1);                                     // already out
    emitter.particles.emplace_back(ofxVec2f(200, 1), ofxVec2f(0, -2), 1);  // leaves now
    emitter.particles.emplace_back(ofxVec2f(300, 0), ofxVec2f(0, 0), 1);   // on the edge

    emitter.update();
    ASSERT_EQ(emitter.particleCount(), 2);
    EXPECT_EQ(emitter.particles.front().position.y, -1.0f) << "moved out, still listed";
    EXPECT_EQ(emitter.particles.back().position.x, 300.0f);

    emitter.update();
    ASSERT_EQ(emitter.particleCount(), 1);
    EXPECT_EQ(emitter.particles.front().position.x, 300.0f);
}

TEST_F(ParticleEmitterTest, RateZeroOrNegativeLaunchesNothingAndTheRestFlyOut) {
    for (int rate : {0, -3}) {
        SCOPED_TRACE(testing::Message() << "rate " << rate);
        ParticleEmitter emitter(kSpawnPoint, rate, 3, 6, -90, 20);
        emitter.particles.emplace_back(kSpawnPoint, ofxVec2f(0, -400), 4);
        emitter.update();
        EXPECT_EQ(emitter.particleCount(), 1);
        emitter.update();
        emitter.update();
        EXPECT_EQ(emitter.particleCount(), 0);
    }
}

TEST_F(ParticleEmitterTest, EqualBoundsAndZeroSpreadSkipTheirDraws) {
    struct Case {
        float minSpeed, maxSpeed, spread;
        int drawsPerParticle;
    };
    const Case cases[] = {
        {3, 6, 20, 2},
        {4, 4, 20, 1},  // speed needs no draw
        {3, 6, 0, 1},   // direction needs no draw
        {4, 4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "speeds " << c.minSpeed << "–" << c.maxSpeed << ", spread " << c.spread);
        ofSeedRandom(1);
        ParticleEmitter emitter(kSpawnPoint, 2, c.minSpeed, c.maxSpeed, -90, c.spread);
        emitter.update();
        EXPECT_EQ(drawsTaken(kSeedOneSequence), 2 * c.drawsPerParticle);
        for (const Particle& particle : emitter.particles) {
            if (c.minSpeed == c.maxSpeed) {
                EXPECT_EQ(particle.radius, c.minSpeed);
            }
            if (c.spread == 0) {
                EXPECT_NEAR(degrees(particle.velocity), -90.0, 1e-5);
            }
        }
    }
}

TEST_F(ParticleEmitterTest, ReversedSpeedsAndNegativeSpreadActAsTheirOrderedForms) {
    ParticleEmitter ordered = fountain();
    ordered.update();
    ofSeedRandom(1);
    ParticleEmitter reversed(kSpawnPoint, 3, 6.0f, 3.0f, -90.0f, -20.0f);
    reversed.update();
    auto a = ordered.particles.begin();
    for (const Particle& particle : reversed.particles) {
        EXPECT_EQ(particle.radius, a->radius);
        EXPECT_EQ(particle.velocity.x, a->velocity.x);
        EXPECT_EQ(particle.velocity.y, a->velocity.y);
        ++a;
    }
}

TEST_F(ParticleEmitterTest, StraightUpLaunchKeepsATinySidewaysVelocity) {
    // r = 16384 lands exactly on −90°, but −90° in radians is rounded to float before its
    // cosine is taken, so x is a hair off zero rather than zero.
    seedForNextDraw(16384);
    ParticleEmitter emitter(kSpawnPoint, 1, 5, 5, -90, 20);
    emitter.update();
    const Particle& particle = emitter.particles.front();
    // 5 · cos(float(−π/2)), worked outside this code; with the angle left in double it would
    // be 3e-16 instead.
    EXPECT_EQ(particle.velocity.x, -0x1.d558f4p-23f) << std::hexfloat << particle.velocity.x;
    EXPECT_EQ(particle.velocity.y, -5.0f);
}

TEST_F(ParticleEmitterTest, CountLevelsOffWithEveryParticleLeavingThroughTheTop) {
    ParticleEmitter emitter = fountain();
    std::vector<int> counts;
    for (int frame = 0; frame < 600; ++frame) {
        for (const Particle& particle : emitter.particles) {
            ASSERT_GE(particle.position.x, 0.0f);
            ASSERT_LE(particle.position.x, 1280.0f) << "reached a side edge";
        }
        emitter.update();
        counts.push_back(emitter.particleCount());
    }
    // The slowest particles (3 px a frame) need about 240 frames to clear 710 pixels.
    for (int frame = 300; frame < 600; ++frame) {
        ASSERT_GT(counts[frame], 300) << "frame " << frame;
        ASSERT_LT(counts[frame], 720) << "frame " << frame;
    }
}

TEST_F(ParticleEmitterTest, AMillionUpdatesStayInTheBandWithoutGrowingTheHeap) {
    ParticleEmitter emitter = fountain();
    for (int frame = 0; frame < 1000; ++frame) emitter.update();
    const std::optional<size_t> heapWhenLevelled = heapInUse();
    int lowest = 1 << 30, highest = 0;
    for (int frame = 0; frame < 1000000; ++frame) {
        emitter.update();
        const int count = emitter.particleCount();
        lowest = std::min(lowest, count);
        highest = std::max(highest, count);
    }
    EXPECT_GT(lowest, 400);
    EXPECT_LT(highest, 620);
    // Nodes come and go; the heap in use can only differ by the particles in flight.
    if (!heapWhenLevelled) return;
    const double nodeBytes = sizeof(Particle) + 2 * sizeof(void*);
    EXPECT_LT(std::abs(double(*heapInUse()) - double(*heapWhenLevelled)),
              (highest - lowest + 1) * (nodeBytes + 16));
}

TEST_F(ParticleEmitterTest, SpawnPointOutsideTheWindowSettlesAtRate) {
    ParticleEmitter emitter = fountain();
    for (int frame = 0; frame < 100; ++frame) emitter.update();
    setWindowSize(600, 700);  // narrower than 640 and shorter than 710
    for (int frame = 0; frame < 300; ++frame) emitter.update();
    EXPECT_EQ(emitter.particleCount(), 3);
    for (const Particle& particle : emitter.particles) {
        EXPECT_EQ(particle.position.x, 640.0f) << "never moved";
    }
}

}  // namespace
