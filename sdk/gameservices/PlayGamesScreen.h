#pragma once
// The plug-in stand-in's achievements or leaderboards screen: a title and one text row
// per entry on a full-screen object; the back key closes it.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace sdk::gameservices {

class PlayGamesScreen final : public engine::Component {
 public:
  // Replaces an open screen.
  static PlayGamesScreen* Open(const std::string& title, const std::vector<std::string>& rows);
  static bool IsOpen();

  void Update() override;
};

}  // namespace sdk::gameservices
