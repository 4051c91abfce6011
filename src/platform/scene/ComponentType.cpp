/*
 * Keeps one record per concrete component class and remembers there whether the class passes each
 * search test. A search id is the index of its test in a shared list, so tests are only ever
 * appended.
 */
#include "platform/scene/ComponentType.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "platform/scene/Component.h"

namespace engine {
namespace {

std::vector<bool (*)(const Component&)>& SearchTests() {
  // Built on first use, so an id can be requested even during static initialisation.
  static std::vector<bool (*)(const Component&)> tests;
  return tests;
}

}  // namespace

ComponentType& ComponentType::Of(const Component& component) {
  static std::unordered_map<std::type_index, std::unique_ptr<ComponentType>> types;
  std::unique_ptr<ComponentType>& type = types[std::type_index(typeid(component))];
  if (!type) type = std::make_unique<ComponentType>();
  return *type;
}

std::size_t ComponentType::AddSearch(Test test) {
  SearchTests().push_back(test);
  return SearchTests().size() - 1;
}

bool ComponentType::Decide(std::size_t searchId, const Component& sample) {
  // Ids skipped so far stay UNKNOWN until asked about.
  if (answers_.size() <= searchId) answers_.resize(searchId + 1, Answer::UNKNOWN);
  answers_[searchId] = SearchTests()[searchId](sample) ? Answer::YES : Answer::NO;
  return answers_[searchId] == Answer::YES;
}

}  // namespace engine
