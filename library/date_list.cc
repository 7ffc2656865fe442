#include "library/date_list.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "app/fatal.h"
#include "app/run_settings.h"
#include "toolkit/text_number.h"

namespace {

// Records live until the process ends. They are carved from large blocks
// chained from here, so they stay reachable and are freed in one sweep.
struct Block {
  Block* next;
  std::size_t used;
  alignas(std::max_align_t) unsigned char bytes[64 * 1024 - 64];
};

struct Arena {
  Block* blocks = nullptr;
  ~Arena() {
    while (blocks) {
      Block* next = blocks->next;
      std::free(blocks);
      blocks = next;
    }
  }
} arena;

// Zeroed memory for one record, or null when memory is out.
void* allocate(std::size_t size) {
  size = (size + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
  Block* block = arena.blocks;
  if (!block || block->used + size > sizeof block->bytes) {
    block = static_cast<Block*>(std::malloc(sizeof(Block)));
    if (!block) return nullptr;
    block->next = arena.blocks;
    block->used = 0;
    arena.blocks = block;
  }
  void* record = block->bytes + block->used;
  block->used += size;
  std::memset(record, 0, size);
  return record;
}

}  // namespace

DATE* create_date() {
  DATE* record = static_cast<DATE*>(allocate(sizeof(DATE)));
  if (!record) fatal(stdout, 1, "\n\n\n\nERROR! Out of Memory! Program Aborting (DATE)");
  return record;
}

NOTE* create_note() {
  NOTE* record = static_cast<NOTE*>(allocate(sizeof(NOTE)));
  if (!record) fatal(stdout, 1, "\n\n\n\nERROR! Out of Memory! Program Aborting (NOTE)");
  return record;
}

DATE* Find_Date(DATE* head, std::int16_t year) {
  DATE* current = head;
  if (sort_order == '-') {
    while (current->Next_Date && text_value(current->Next_Date->Year) < year)
      current = current->Next_Date;
  } else if (sort_order == '+') {
    while (current->Next_Date && text_value(current->Next_Date->Year) > year)
      current = current->Next_Date;
  }
  return current;
}

void file_date(DATE* head, DATE* entry) {
  DATE* place = Find_Date(head, text_value(entry->Year));
  entry->Next_Date = place->Next_Date;
  place->Next_Date = entry;
}
