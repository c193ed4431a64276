// The fan-out reads and guarded writes behind CDeviceCfgBusiness's alarm input and
// output operations and its custom protocols: many records read one by one, each
// failed read counted and its record left zeroed (size word 0), and records with a
// size word of 0 never written back, so that a later save cannot overwrite the
// device with zeros.  Stateless; any thread.
#pragma once

#include <cstddef>

namespace Dizid::AlarmSettings
{
struct tagAlarmKind
{
    size_t countOffset;     // byte of DEZ_DEVICECFG holding the local count
    unsigned int ipCommand; // the IP record, read with channel 0
    unsigned int ipSize;
    int ipEntries;            // entries of 20 bytes after the IP record's size word
    unsigned int itemCommand; // one input or output, by number
    unsigned int itemSize;
    unsigned int holidayCommand; // its holiday handling, by number
    int numbers;                 // 0-31 local, 32 + j IP entry j
};

extern const tagAlarmKind kInputs;
extern const tagAlarmKind kOutputs;

// -1 for a negative user id, a null array or unreadable device parameters (nothing
// touched); else the number of failed reads, with every record written to the
// caller's arrays (holidays may be null).
int Read(const tagAlarmKind& kind, int userId, void* items, void* ipRecord, void* holidays);
// Writes one record by number unless its size word is 0 (then 0 without a request).
// -1 for a negative user id or number or a null record.
int WriteFilled(unsigned int command, unsigned int size, int userId, const void* record, int number);

// count records of size bytes, read as numbers 1..count: the number of failed reads
// (their records zeroed), or -1 for a negative user id or a null array.
int ReadNumbered(unsigned int command, unsigned int size, int count, int userId, void* records);
// Writes them as numbers 1..count, skipping records with a size word of 0; -1 at the
// first failed write (the later ones are not sent).
int WriteNumbered(unsigned int command, unsigned int size, int count, int userId, const void* records);
} // namespace Dizid::AlarmSettings
