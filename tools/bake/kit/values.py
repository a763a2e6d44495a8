"""Attribute values: numbers, words, $variables, {arithmetic} and k:for tables."""

import ast
import functools
import math
import operator
import re

from bake.errors import BakeError

NUMBER = r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?"

_NUMBER = re.compile(NUMBER)
_PLACEHOLDER = re.compile(r"\$([A-Za-z]\w*)|\{([^{}:]+)(?::([^{}]*))?\}")
_OPERATORS = {
    ast.Add: operator.add,
    ast.Sub: operator.sub,
    ast.Mult: operator.mul,
    ast.Div: operator.truediv,
    ast.FloorDiv: operator.floordiv,
    ast.Mod: operator.mod,
    ast.Pow: operator.pow,
    ast.USub: operator.neg,
    ast.Eq: operator.eq,
    ast.NotEq: operator.ne,
    ast.Lt: operator.lt,
    ast.LtE: operator.le,
    ast.Gt: operator.gt,
    ast.GtE: operator.ge,
}
_FUNCTIONS = {
    "min": min,
    "max": max,
    "abs": abs,
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
}


def numbers(text):
    return [float(number) for number in _NUMBER.findall(text)]


def padded(given, *defaults):
    """The given values, with defaults for those left out at the end."""
    if len(given) > len(defaults):
        raise BakeError(f"expected at most {len(defaults)} values, not {given}")
    return (*given, *defaults[len(given) :])


def words(text, keywords=()):
    """Sorts words given in any order into (keywords, numbers, the others, which are usually colours)."""
    found, figures, others = [], [], []
    for word in text.split():
        if word in keywords:
            found.append(word)
        elif _NUMBER.fullmatch(word):
            figures.append(float(word))
        else:
            others.append(word)
    return found, figures, others


def substitute(text, variables):
    if "$" not in text and "{" not in text:
        return text

    def replacement(match):
        name, expression, form = match.groups()
        if name:
            return str(_variable(name, variables))
        value = _evaluate(_syntax(expression), variables)
        if isinstance(value, str):
            return value
        value = int(value) if value == int(value) else round(value, 4)
        return format(value, form or "")

    return _PLACEHOLDER.sub(replacement, text)


def assignments(text):
    """From "name=value; name=value"."""
    pairs = [entry.partition("=") for entry in text.split(";") if entry.strip()]
    if not all(equals for _, equals, _ in pairs):
        raise BakeError(f'expected "name=value; name=value", not "{text}"')
    return {name.strip(): value.strip() for name, _, value in pairs}


def table(text, variables):
    """The rows of "n: 1..5" or "name c: play mint; home pink". Cells with spaces are divided by commas."""
    if text is None:
        return [{}]
    heading, _, body = substitute(text, variables).partition(":")
    names = heading.split()
    if len(names) == 1:
        cells = body.split(";") if ";" in body else body.split()
        rows = [[value] for cell in cells if cell.strip() for value in _range(cell.strip())]
    else:
        rows = [row.split("," if "," in row else None) for row in body.split(";") if row.strip()]
    if not rows or any(len(row) != len(names) for row in rows):
        raise BakeError(f'every row of "{text}" needs one value for each of {names}')
    return [{"i": index} | dict(zip(names, map(str.strip, row))) for index, row in enumerate(rows)]


def _range(cell):
    match = re.fullmatch(r"(-?\d+)\.\.(-?\d+)", cell)
    return [str(number) for number in range(int(match[1]), int(match[2]) + 1)] if match else [cell]


def _variable(name, variables):
    if name not in variables:
        raise BakeError(f"no variable ${name}")
    return variables[name]


@functools.cache
def _syntax(expression):
    try:
        return ast.parse(expression.replace("$", "").strip(), mode="eval").body
    except SyntaxError:
        raise BakeError(f"cannot read {{{expression}}}") from None


def _evaluate(node, variables):
    def apply(function, *operands):
        try:
            return function(*(_evaluate(operand, variables) for operand in operands))
        except (TypeError, ArithmeticError) as error:
            raise BakeError(f"{{{ast.unparse(node)}}}: {error}") from None

    match node:
        case ast.Constant(value):
            return value
        case ast.Name(name):
            value = str(_variable(name, variables))
            return float(value) if _NUMBER.fullmatch(value) else value
        case ast.UnaryOp(op, operand) if type(op) in _OPERATORS:
            return apply(_OPERATORS[type(op)], operand)
        case ast.BinOp(left, op, right) | ast.Compare(left, [op], [right]) if type(op) in _OPERATORS:
            return apply(_OPERATORS[type(op)], left, right)
        case ast.IfExp(test, body, otherwise):
            return _evaluate(body if _evaluate(test, variables) else otherwise, variables)
        case ast.Call(ast.Name(name), arguments) if name in _FUNCTIONS:
            return apply(_FUNCTIONS[name], *arguments)
    raise BakeError(f"cannot work out {{{ast.unparse(node)}}}")
