/*
 * Supplies the value types for positions, colours, rotations and transforms, with the arithmetic
 * that combines them. Operators return new values; the compound assignments on Vec3 change it in
 * place. Default construction gives a neutral value: zero vectors, opaque white, no rotation, the
 * identity matrix. Rotation builders and the perspective matrix take degrees, so callers convert
 * only for the standard trigonometric functions, which work in radians.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    // Exact comparison with no tolerance: results that differ by one rounding step are unequal,
    // and a NaN component makes a vector unequal even to itself.
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    // Skips the square root, which also lets it run at compile time. Compare it with a squared
    // distance: (3, 4, 0) gives 25, which is within a radius of 6 because 25 < 36.
    constexpr float lengthSquared() const { return x * x + y * y + z * z; }
    // A vector too short to have a usable direction becomes zero instead of being divided by
    // almost nothing, so the result has length 1 or 0 and callers that need a direction must
    // handle zero.
    Vec3 normalized() const {
        float l = length();
        return l > 1e-12f ? *this / l : Vec3{};
    }
    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
};

constexpr Vec3 scaleBy(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Order matters: right × up gives forward (0, 0, 1), while up × right gives (0, 0, -1).
constexpr Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
// `t` is not clamped, so values outside [0, 1] extrapolate: from 0 to 10 with t = 1.5 gives 15.
// Pass it through clamp01 first where that is unwanted.
constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
constexpr float lerp(float a, float b, float t) { return a + (b - a) * t; }
// NaN fails both comparisons and comes back unchanged.
constexpr float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
// Moves a towards b by at most maxStep, never overshooting.
Vec3 moveTowards(Vec3 a, Vec3 b, float maxStep);
float moveTowards(float a, float b, float maxStep);

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vec4&) const = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};
// Alpha is mixed like the other channels, so halfway from white to clear is (0.5, 0.5, 0.5, 0.5),
// a grey and not a half-transparent white.
constexpr Color lerp(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quat identity() { return {}; }
    static Quat axisAngle(Vec3 axis, float degrees);
    // Rotation about z, then x, then y (degrees), so yaw is applied last.
    static Quat fromEuler(Vec3 degrees);
    static Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up());
    // Euler angles in degrees, each in [0, 360), inverse of fromEuler.
    Vec3 euler() const;
    Quat operator*(Quat o) const;
    Vec3 operator*(Vec3 v) const;
    // The conjugate, which equals the inverse only for unit quaternions; normalize first if the
    // length may have drifted.
    Quat inverse() const { return {-x, -y, -z, w}; }
    Quat normalized() const;
    // Compares components, not rotations: q and -q turn a vector the same way yet are unequal
    // here.
    constexpr bool operator==(const Quat&) const = default;
};
Quat slerp(Quat a, Quat b, float t);
float angleBetween(Quat a, Quat b);

// Column-major 4x4 matrix, as OpenGL reads it.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    static Mat4 trs(Vec3 t, Quat r, Vec3 s);
    static Mat4 perspective(float fovYDegrees, float aspect, float nearZ, float farZ);
    static Mat4 orthographic(float left, float right, float bottom, float top, float nearZ, float farZ);
    Mat4 operator*(const Mat4& o) const;
    Vec3 transformPoint(Vec3 p) const;
    Mat4 inverseRigid() const;  // valid for rotation + translation (+ uniform scale ignored)
    // Columns are stored one after another, so at(0, 3) is m[12] and at(3, 0) is m[3]. Indices are
    // not checked; row 4 of column 0 would land on at(0, 1).
    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }
};

}  // namespace engine
