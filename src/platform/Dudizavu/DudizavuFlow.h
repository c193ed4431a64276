// Dudizavu: the network flow test of a logged-in device.  Included by Dudizavu.h
// (include that one); the conventions there hold here too.
//
// A test reads the data rates of one network interface of the device again and
// again and hands each reading to the caller's callback.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

// Card index of the bonded interface (the other indexes count the cards from 0).
#define DEZ_FLOW_CARD_BONDING ((int32_t)0x80000000)

    // What a test measures (20 bytes).
    typedef struct
    {
        uint32_t size;       // 0: 0 or the record's size
        int32_t cardIndex;   // 4: DEZ_FLOW_CARD_BONDING, or the card's index from 0
        uint32_t interval;   // 8: time between readings in tenths of a second (0: 10)
        uint8_t reserved[8]; // 12
    } tagDEZ_FLOW_TEST_PARAM;

    // One reading (32 bytes): the interface's rates in kbps.
    typedef struct tagDEZ_FLOW_INFO
    {
        uint32_t size;         // 0
        uint32_t sentKbps;     // 4
        uint32_t receivedKbps; // 8
        uint8_t reserved[20];  // 12
    } tagDEZ_FLOW_INFO;

    // Runs on a thread of the SDK, one per test, once per reading; the record is valid
    // during the call only.  It may post work elsewhere and must return quickly; it must
    // not stop its own test (that call would wait for itself and is refused).
    typedef void (*DEZ_FLOW_TEST_CALLBACK)(int handle, tagDEZ_FLOW_INFO* info, void* user);

    // Starts a test on a logged-in device: its handle (0 or more), or -1 with the last
    // error set (DEZ_ERR_PARAMETER for a null record or callback, DEZ_ERR_USER_ID, or the
    // device's answer to the first reading, e.g. DEZ_ERR_UNSUPPORTED for a card it lacks).
    int DEZ_StartNetworkFlowTest(int userID, const tagDEZ_FLOW_TEST_PARAM* param,
                                 DEZ_FLOW_TEST_CALLBACK callback, void* user);
    // Stops the test and waits for a callback in progress: none runs after it returns.
    // False with DEZ_ERR_USER_ID for an unknown handle, DEZ_ERR_ORDER from its own callback.
    DEZ_BOOL DEZ_StopNetworkFlowTest(int handle);

#ifdef __cplusplus
} // extern "C"

static_assert(sizeof(tagDEZ_FLOW_TEST_PARAM) == 20, "");
static_assert(sizeof(tagDEZ_FLOW_INFO) == 32, "");
#endif
