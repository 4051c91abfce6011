/*
 * Stores records and their values in two flat lists, with a hash table from id to record position.
 * A slot holds the position plus one, so 0 means free. The table's size is a power of two and at
 * least twice the record count, so a probe always reaches a free slot.
 */
#include "platform/nrbf/Graph.h"

namespace engine::nrbf {

void Graph::Reserve(std::size_t recordCount, std::size_t valueCount) {
  records.reserve(recordCount);
  values.reserve(valueCount);
  if (slots.size() < 2 * recordCount) Rehash(2 * recordCount);
}

bool Graph::Add(const Record& record, std::span<const Value> recordValues) {
  // Grown before the slot is looked up, since Rehash moves every entry.
  if (2 * (records.size() + 1) > slots.size()) Rehash(2 * (records.size() + 1));
  std::size_t slot = Slot(record.id);
  // A duplicate id is refused and the first record stays as it was.
  if (slots[slot] != 0) return false;
  Record& added = records.emplace_back(record);
  // Replaces whatever range the caller's record had with the place its values take here.
  added.firstValue = static_cast<std::uint32_t>(values.size());
  added.valueCount = static_cast<std::uint32_t>(recordValues.size());
  values.insert(values.end(), recordValues.begin(), recordValues.end());
  slots[slot] = static_cast<std::uint32_t>(records.size());
  return true;
}

const Record* Graph::Find(std::int32_t id) const {
  std::optional<std::size_t> position = PositionOf(id);
  return position ? &records[*position] : nullptr;
}

std::optional<std::size_t> Graph::PositionOf(std::int32_t id) const {
  // Without slots the mask in Slot would wrap round and the probe would read past the table.
  if (slots.empty()) return std::nullopt;
  std::uint32_t entry = slots[Slot(id)];
  if (entry == 0) return std::nullopt;
  return entry - 1;
}

// The slot holding id, or the free slot where it would go.
std::size_t Graph::Slot(std::int32_t id) const {
  std::size_t mask = slots.size() - 1;
  // Fibonacci hashing: the top bits of the product, which every bit of the id reaches.
  std::size_t slot = (std::uint64_t{static_cast<std::uint32_t>(id)} * 0x9E3779B97F4A7C15u) >> shift;
  while (slots[slot] != 0 && records[slots[slot] - 1].id != id) slot = (slot + 1) & mask;
  return slot;
}

void Graph::Rehash(std::size_t size) {
  std::size_t capacity = 16;
  int bits = 4;
  while (capacity < size) {
    capacity *= 2;
    ++bits;
  }
  // Never shrinks. A size of 40 gives capacity 64 and 6 bits, so shift becomes 58 and Slot starts
  // from the top 6 bits.
  if (capacity <= slots.size()) return;
  slots.assign(capacity, 0);
  shift = 64 - bits;
  for (std::size_t i = 0; i < records.size(); ++i) slots[Slot(records[i].id)] = static_cast<std::uint32_t>(i + 1);
}

}  // namespace engine::nrbf
