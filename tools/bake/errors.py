"""How a broken source is reported."""

from contextlib import contextmanager


class BakeError(Exception):
    """A fault in a source. The message is shown as it stands, without a traceback."""


@contextmanager
def blame(place):
    """Prefixes `place` (a file name, say) to whatever is wrong with the source read inside."""
    try:
        yield
    except (BakeError, ValueError) as error:
        message = str(error)
        raise BakeError(message if message.startswith(f"{place}:") else f"{place}: {message}") from None
