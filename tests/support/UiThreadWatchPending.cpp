// Linked into the programs on the pending list of dizid_add_test (UiThreadWatch.cpp): their UI-thread
// device calls are printed but do not fail yet.
bool DizidUiThreadWatchPending()
{
    return true;
}
