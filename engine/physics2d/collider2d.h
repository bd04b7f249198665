#pragma once
// The base of every 2D collider. A collider moves with the nearest rigidbody on its object or
// above it; without one it is static and follows its own transform. Sizes scale with the
// transform's lossy scale. Disabling the component removes the shape.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vec.h"
#include "engine/physics2d/physics_material2d.h"

namespace engine {

namespace detail {
struct Shape2D;
class ShapeSink2D;
class World2D;
}  // namespace detail

class Rigidbody2D;

class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    // Own surface; without one the rigidbody's, else the default.
    const std::optional<PhysicsMaterial2D>& material() const { return material_; }
    void setMaterial(std::optional<PhysicsMaterial2D> material);
    PhysicsMaterial2D effectiveMaterial() const;

    // The rigidbody this collider moves with, or null when static (or not in the simulation).
    Rigidbody2D* attachedRigidbody() const;
    // World-space box around the shape (empty when the collider is not in the simulation).
    Bounds bounds() const;
    bool overlapPoint(Vec2 worldPoint) const;

    void onEnable() override;
    void onDisable() override;
    void dumpFields(nlohmann::json& fields) const override;

protected:
    // The shape in the collider's own unscaled frame, offset included.
    virtual void buildShape(detail::ShapeSink2D& sink) const = 0;
    // Call after changing the shape's parameters.
    void shapeChanged();

private:
    friend class detail::World2D;
    bool isTrigger_ = false;
    Vec2 offset_;
    std::optional<PhysicsMaterial2D> material_;
    std::unique_ptr<detail::Shape2D> shape_;
    detail::World2D* world2d_ = nullptr;  // set while enabled
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

protected:
    void buildShape(detail::ShapeSink2D& sink) const override;

private:
    Vec2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    void buildShape(detail::ShapeSink2D& sink) const override;

private:
    float radius_ = 0.5f;
};

// A closed polygon, convex or not (split into convex pieces as needed).
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

protected:
    void buildShape(detail::ShapeSink2D& sink) const override;

private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

// An open line through the points, solid from both sides.
class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

protected:
    void buildShape(detail::ShapeSink2D& sink) const override;

private:
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

// A smooth line through the points, solid on its right-hand side only (as walked from the
// first point), so bodies slide over the joints without catching. A counter-clockwise loop
// keeps bodies out; a clockwise one keeps them in.
class ChainCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);
    bool loop() const { return loop_; }
    void setLoop(bool loop);

protected:
    void buildShape(detail::ShapeSink2D& sink) const override;

private:
    std::vector<Vec2> points_;
    bool loop_ = true;
};

}  // namespace engine
