// Linked into sanitizer builds only. The tables that Mesa keeps for life would count as leaks once it was unloaded.
extern "C" int dlclose(void*)
{
    return 0;
}
