package rq.utils;

/** A host that loads the game and has none of the methods that it calls. */
public class RQUtils {
    static {
        System.loadLibrary("vellory");
    }
}
