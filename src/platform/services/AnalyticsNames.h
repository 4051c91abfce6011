#pragma once

namespace engine {

// The analytics SDK's standard event and parameter names.
struct AnalyticsNames {
  static constexpr const char* ACTIVATED_APP = "activated_app";
  static constexpr const char* LEVEL_ACHIEVED = "level_achieved";
  static constexpr const char* TUTORIAL_COMPLETION = "tutorial_completion";

  static constexpr const char* CONTENT_ID = "content_id";
  static constexpr const char* DESCRIPTION = "description";
  static constexpr const char* SUCCESS = "success";
};

}  // namespace engine
