package rq.utils;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/** A host just large enough to show how the bridge's calls arrive. The codes below are this class's own. */
public class RQUtils {
    static final int LAST_CALL = 1, NULL_ANSWER = 2, THROW = 3, CODE_POINTS = 4, WATCH = 5, COUNT_ALIVE = 6;
    static final int NULL_RESULT = 7, BROKEN_TEXT = 8;

    static String lastCall = "";
    static final List<WeakReference<String>> watched = new ArrayList<>();

    static {
        System.loadLibrary("vellory");
    }

    static native void cppcallback(int result, String data, int action);

    static void cpp_actionvoid(int code, String text) {
        if (code == THROW)
            throw new IllegalStateException();
        lastCall = code + ":" + text;
    }

    static void cpp_actionvoid_callback(int type, int tag, String text) {
        if (type == THROW)
            throw new IllegalStateException();
        cppcallback(tag, type == NULL_RESULT ? null : text + "\u597d\ud83c\udf80", type);
    }

    static String cpp_action_retstring(int code, String text) {
        switch (code) {
        case NULL_ANSWER:
            return null;
        case THROW:
            throw new IllegalStateException();
        case BROKEN_TEXT:
            return "\ud83c" + text + "\udf80";
        case CODE_POINTS:
            return text.codePoints().mapToObj(Integer::toHexString).toList().toString();
        case WATCH:
            String answer = text + "!";
            watched.add(new WeakReference<>(text));
            watched.add(new WeakReference<>(answer));
            return answer;
        case COUNT_ALIVE:
            System.gc();
            return Long.toString(watched.stream().filter(reference -> reference.get() != null).count());
        default:
            return lastCall;
        }
    }
}
