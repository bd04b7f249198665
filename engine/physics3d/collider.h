#pragma once
// The base of every 3D collider. A collider moves with the nearest rigidbody on its object or
// above it; without one it is static and follows its own transform. Sizes scale with the
// transform's lossy scale. Disabling the component removes the shape.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vec.h"
#include "engine/physics3d/physic_material.h"

namespace engine {

namespace detail {
struct Shape3D;
class ShapeSink3D;
class World3D;
}  // namespace detail

class Rigidbody;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    // The shape's offset in the collider's own frame.
    Vec3 center() const { return center_; }
    void setCenter(Vec3 center);
    const std::optional<PhysicMaterial>& material() const { return material_; }
    void setMaterial(std::optional<PhysicMaterial> material);
    PhysicMaterial effectiveMaterial() const { return material_.value_or(PhysicMaterial{}); }

    // The rigidbody this collider moves with, or null when static.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the shape (empty when the collider is not in the simulation).
    Bounds bounds() const;

    void onEnable() override;
    void onDisable() override;
    void dumpFields(nlohmann::json& fields) const override;

protected:
    // The shape at the given lossy scale, centred on the collider's origin (the centre offset
    // is applied outside).
    virtual void buildShape(detail::ShapeSink3D& sink, Vec3 scale) const = 0;
    void shapeChanged();

private:
    friend class detail::World3D;
    bool isTrigger_ = false;
    Vec3 center_;
    std::optional<PhysicMaterial> material_;
    std::unique_ptr<detail::Shape3D> shape_;
    detail::World3D* world3d_ = nullptr;
};

class BoxCollider : public Collider {
public:
    Vec3 size() const { return size_; }
    void setSize(Vec3 size);

protected:
    void buildShape(detail::ShapeSink3D& sink, Vec3 scale) const override;

private:
    Vec3 size_{1, 1, 1};
};

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    void buildShape(detail::ShapeSink3D& sink, Vec3 scale) const override;

private:
    float radius_ = 0.5f;
};

// A cylinder with round ends along one axis (0 = X, 1 = Y, 2 = Z); `height` includes the ends.
class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    int direction() const { return direction_; }
    void setDirection(int axis);

protected:
    void buildShape(detail::ShapeSink3D& sink, Vec3 scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

// A triangle mesh (three indices per triangle). Convex: the hull of the vertices, which is
// what a dynamic body needs; otherwise the triangles themselves, for static and kinematic
// colliders (a dynamic body uses the hull and says so in the log).
class MeshCollider : public Collider {
public:
    void setMesh(std::vector<Vec3> vertices, std::vector<int> triangles);
    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    bool convex() const { return convex_; }
    void setConvex(bool convex);

protected:
    void buildShape(detail::ShapeSink3D& sink, Vec3 scale) const override;

private:
    std::vector<Vec3> vertices_;
    std::vector<int> triangles_;
    bool convex_ = false;
};

}  // namespace engine
