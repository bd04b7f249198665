#pragma once
// Procedural meshes, sized like the usual engine primitives so layouts carry over:
// cube 1 unit; sphere 1 across; cylinder and capsule 1 across and 2 tall (along y);
// torus around y; plane 10 x 10 in x-z facing +y; quad 1 x 1 in x-y facing -z (towards
// a camera looking along +z). All are centred on the origin.
#include <string>

#include "engine/render/mesh.h"

namespace engine {

class GameObject;
class World;

namespace meshes {
MeshPtr cube(Vec3 size = {1, 1, 1});
// A box whose edges and corners are rounded with `radius`, `segments` steps per quarter.
MeshPtr roundedBox(Vec3 size = {1, 1, 1}, float radius = 0.15f, int segments = 4);
MeshPtr sphere(float radius = 0.5f, int longitude = 32, int latitude = 16);
MeshPtr cylinder(float radius = 0.5f, float height = 2.0f, int segments = 32);
MeshPtr capsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int capRings = 8);
MeshPtr torus(float majorRadius = 0.5f, float minorRadius = 0.15f, int segments = 48, int sides = 16);
MeshPtr plane(float size = 10.0f, int subdivisions = 10);
MeshPtr quad(float width = 1.0f, float height = 1.0f);
}  // namespace meshes

enum class PrimitiveType { Cube, RoundedBox, Sphere, Cylinder, Capsule, Torus, Plane, Quad };

// The shared default mesh of a primitive (made once). Do not edit it: copy it first.
MeshPtr primitiveMesh(PrimitiveType type);
// A new object in the active scene with a MeshRenderer showing the primitive with a
// white lit material of its own.
GameObject* createPrimitive(World& world, PrimitiveType type, std::string name = "", GameObject* parent = nullptr);

}  // namespace engine
