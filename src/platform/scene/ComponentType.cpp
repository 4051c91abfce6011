/*
 * Numbers searched types by their place in one shared list of tests, and stores each test's result
 * in the class's own offsets.
 */
#include "platform/scene/ComponentType.h"

#include "platform/scene/Component.h"

namespace engine {
std::vector<ComponentType::Test>& ComponentType::SearchTests() {
  static std::vector<Test> tests;
  return tests;
}

std::size_t ComponentType::AddSearch(Test test) {
  SearchTests().push_back(test);
  return SearchTests().size() - 1;
}

ComponentType::Distance ComponentType::Offset(const Component& component, std::size_t searchId) {
  return component.type_->offsets_[searchId];
}

ComponentType::Distance ComponentType::Decide(std::size_t searchId, const Component& sample) {
  // Ids are shared by all classes, so growth may skip some; those stay UNKNOWN until asked for.
  if (offsets_.size() <= searchId) offsets_.resize(searchId + 1, UNKNOWN);
  offsets_[searchId] = SearchTests()[searchId](raise_, sample);
  return offsets_[searchId];
}

}  // namespace engine
