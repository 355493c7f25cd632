#pragma once
// A full-view cover with a hole in the middle whose size is animated: closing the
// spotlight shrinks the hole to nothing, opening it grows the hole past the view's
// corners. Built from the template "Spotlight" (children "plane", "spot" and "cam"); the
// custom hole comes from "transition/spotImg".
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "src/foundation/core/SingletonBehaviour.h"

namespace engine {
class Object;
}

namespace scene {

// A hole's outline as a triangle fan around vertex 0.
struct SpotMesh {
  std::string name;
  std::vector<engine::Vec3> vertices;
  std::vector<int> triangles;
};

class GUISceneSpotlight : public foundation::SingletonBehaviour<GUISceneSpotlight> {
 public:
  static constexpr const char* kSpotlightTag = "spotlightTransition";

  // Closes the view over `sec` seconds; `mode` picks the hole's shape.
  static void Show(float sec, const std::string& mode);
  // Opens it; the cover is put away when the hole has grown.
  static void Hide(float sec, const std::string& mode);

  static void SInit();
  static void UpdateScale();
  // World width and height of the spotlight camera's view.
  static engine::Vec2 GetScreenSize();
  static void Completed();
  static SpotMesh GetStarMesh();
  static SpotMesh GetCircleMesh();
  static SpotMesh GetHexagonMesh();
  // The custom hole, made on first use; nullptr (with the error) when its template is
  // missing.
  static engine::Object* GetCustomSpot();

  // The state, for tools and tests.
  static engine::Object* spotlight() { return _spotlight.get(); }
  static engine::Object* plane() { return _plane.get(); }
  static engine::Object* spot() { return _spot.get(); }
  static float amount() { return _amount; }

  // Default content for the two templates (a black cover, a white hole mesh and a camera
  // above the game's; a round sprite for the custom hole), for the composition root.
  static void RegisterDefaultContent();

 private:
  static void ApplyMode(const std::string& mode);
  static void SetSpotMesh(const SpotMesh& mesh);

  inline static engine::Ref<engine::Object> _spotlight;
  inline static engine::Ref<engine::Object> _plane;
  inline static engine::Ref<engine::Object> _spot;
  inline static engine::Ref<engine::Object> _cam;
  inline static engine::Ref<engine::Object> _spotImg;
  inline static float _amount = 0;
};

}  // namespace scene
