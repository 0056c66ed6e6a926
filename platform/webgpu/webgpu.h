/* The subset of the standard WebGPU C interface (webgpu.h) that the engine uses, declared for the Dawn build
 * shipped as libwebgpu_wrapper.so (npm bun-webgpu-linux-x64 0.1.7). That build ships no header.
 *
 * Names and shapes are the standard ones (string views, callback-info structs, chained WGSL source), so code
 * written against this file also compiles against an official webgpu.h. Where this build differs from the
 * current standard the declaration follows the build and says so:
 *   - wgpuSurfacePresent returns void;
 *   - WGPUInstanceDescriptor holds a WGPUInstanceCapabilities;
 *   - WGPUQueueWorkDoneCallback carries a message.
 * Enum values and struct layouts were checked against the library's behaviour on this machine (see
 * tests/platform/webgpu); the sizes are asserted at the end for 64-bit targets.
 *
 * Two calls that are not part of webgpu.h are declared at the end and implemented by the platform layer:
 * wgpuDevicePoll and wgpuSetLogLevel (as in wgpu-native's wgpu.h). */
#ifndef QUOR_PLATFORM_WEBGPU_H
#define QUOR_PLATFORM_WEBGPU_H

#include <stddef.h>
#include <stdint.h>

/* Marks this file (as opposed to an official header) so the platform layer can use the build's extras. */
#define QUOR_WEBGPU_DAWN_SUBSET 1

#ifdef __cplusplus
extern "C" {
#endif

/* The UNDEFINED sentinels are all-ones values because zero is a real number in the fields that
   take them: a mip count of 0 or a depth slice of 0 is a request, not "unset". Zero-filling a
   descriptor therefore does not select the default for these fields, and the sentinel has to be
   assigned explicitly. */
#define WGPU_ARRAY_LAYER_COUNT_UNDEFINED UINT32_MAX
#define WGPU_COPY_STRIDE_UNDEFINED UINT32_MAX
#define WGPU_DEPTH_SLICE_UNDEFINED UINT32_MAX
#define WGPU_LIMIT_U32_UNDEFINED UINT32_MAX
#define WGPU_LIMIT_U64_UNDEFINED UINT64_MAX
#define WGPU_MIP_LEVEL_COUNT_UNDEFINED UINT32_MAX
#define WGPU_QUERY_SET_INDEX_UNDEFINED UINT32_MAX
/* No real string can have this length, so it is free to mean "look for the terminating NUL". A
   length of 0 is different: it is a present but empty string. */
#define WGPU_STRLEN SIZE_MAX
/* This one is for the size_t arguments of the buffer mapping calls, while WGPU_WHOLE_SIZE is for
   the uint64_t sizes of bindings and commands. The two are equal on 64-bit targets but not on
   32-bit ones, so they must not be swapped. */
#define WGPU_WHOLE_MAP_SIZE SIZE_MAX
#define WGPU_WHOLE_SIZE UINT64_MAX

/* Flag sets are 64 bits wide. In structs this gives them 8-byte alignment, which is where several
   padding gaps in the layouts below come from. */
typedef uint64_t WGPUFlags;
/* Four bytes, not a C or C++ bool. The library reads the whole word, so declaring such a field as
   a one-byte bool would leave the other three bytes as undefined padding. */
typedef uint32_t WGPUBool;

/* ---- object handles ---- */
typedef struct WGPUAdapterImpl* WGPUAdapter;
/* Each handle points to its own incomplete struct type. Nothing can be dereferenced on this side,
   and passing one kind of object where another is expected is a compile error instead of a silent
   void* conversion. Lifetime is reference counted through the matching AddRef and Release
   functions. */
typedef struct WGPUBindGroupImpl* WGPUBindGroup;
typedef struct WGPUBindGroupLayoutImpl* WGPUBindGroupLayout;
typedef struct WGPUBufferImpl* WGPUBuffer;
typedef struct WGPUCommandBufferImpl* WGPUCommandBuffer;
typedef struct WGPUCommandEncoderImpl* WGPUCommandEncoder;
typedef struct WGPUDeviceImpl* WGPUDevice;
typedef struct WGPUInstanceImpl* WGPUInstance;
typedef struct WGPUPipelineLayoutImpl* WGPUPipelineLayout;
/* Used in this header only as a field of the render pass structs, where null leaves occlusion
   queries off. */
typedef struct WGPUQuerySetImpl* WGPUQuerySet;
typedef struct WGPUQueueImpl* WGPUQueue;
typedef struct WGPURenderPassEncoderImpl* WGPURenderPassEncoder;
typedef struct WGPURenderPipelineImpl* WGPURenderPipeline;
typedef struct WGPUSamplerImpl* WGPUSampler;
typedef struct WGPUShaderModuleImpl* WGPUShaderModule;
typedef struct WGPUSurfaceImpl* WGPUSurface;
typedef struct WGPUTextureImpl* WGPUTexture;
typedef struct WGPUTextureViewImpl* WGPUTextureView;

/* ---- string view: length WGPU_STRLEN means "NUL-terminated"; {NULL, WGPU_STRLEN} means "absent" ---- */
typedef struct WGPUStringView {
    /* The bytes need no terminator when length is an actual count, so text coming back from the
       library must be printed with its length and not handed to a function that expects a C
       string. */
    char const* data;
    size_t length;
} WGPUStringView;
/* A zero-filled view is {NULL, 0}, which is the empty string, not the absent one. The difference
   matters for fields such as entryPoint, where absent asks for a default and empty is a name that
   matches nothing. */
#define WGPU_STRING_VIEW_INIT {NULL, WGPU_STRLEN}

/* ---- enums ---- */
typedef enum WGPUAdapterType {
    /* Numbering starts at 1, so a zero-filled WGPUAdapterInfo holds no named adapter type until
       the query has filled it in. */
    WGPUAdapterType_DiscreteGPU = 0x00000001,
    WGPUAdapterType_IntegratedGPU = 0x00000002,
    WGPUAdapterType_CPU = 0x00000003,
    WGPUAdapterType_Unknown = 0x00000004,
    /* The Force32 members are never meant to be passed. As the largest positive 32-bit int, they
       oblige the compiler to give the enum at least 32 bits even where short enums are enabled,
       which keeps the struct offsets equal to the library's. */
    WGPUAdapterType_Force32 = 0x7FFFFFFF
} WGPUAdapterType;

typedef enum WGPUAddressMode {
    /* Where an enum has Undefined at 0, a zero-filled descriptor asks for the standard's default;
       for address modes that is ClampToEdge. */
    WGPUAddressMode_Undefined = 0x00000000,
    WGPUAddressMode_ClampToEdge = 0x00000001,
    WGPUAddressMode_Repeat = 0x00000002,
    WGPUAddressMode_MirrorRepeat = 0x00000003,
    WGPUAddressMode_Force32 = 0x7FFFFFFF
} WGPUAddressMode;

typedef enum WGPUBackendType {
    /* In adapter options Undefined places no restriction on the backend. Null is a real backend
       that does no rendering, so it must not be used to mean "no preference". */
    WGPUBackendType_Undefined = 0x00000000,
    WGPUBackendType_Null = 0x00000001,
    WGPUBackendType_WebGPU = 0x00000002,
    WGPUBackendType_D3D11 = 0x00000003,
    WGPUBackendType_D3D12 = 0x00000004,
    WGPUBackendType_Metal = 0x00000005,
    WGPUBackendType_Vulkan = 0x00000006,
    WGPUBackendType_OpenGL = 0x00000007,
    WGPUBackendType_OpenGLES = 0x00000008,
    WGPUBackendType_Force32 = 0x7FFFFFFF
} WGPUBackendType;

typedef enum WGPUBlendFactor {
    /* Factors scale the source or destination colour before the blend operation combines them.
       Premultiplied alpha uses One and OneMinusSrcAlpha: a source of 0.5 with alpha 0.5 over a
       destination of 0.8 gives 0.5 + 0.8 * 0.5 = 0.9. */
    WGPUBlendFactor_Undefined = 0x00000000,
    WGPUBlendFactor_Zero = 0x00000001,
    WGPUBlendFactor_One = 0x00000002,
    WGPUBlendFactor_Src = 0x00000003,
    WGPUBlendFactor_OneMinusSrc = 0x00000004,
    WGPUBlendFactor_SrcAlpha = 0x00000005,
    WGPUBlendFactor_OneMinusSrcAlpha = 0x00000006,
    WGPUBlendFactor_Dst = 0x00000007,
    WGPUBlendFactor_OneMinusDst = 0x00000008,
    WGPUBlendFactor_DstAlpha = 0x00000009,
    WGPUBlendFactor_OneMinusDstAlpha = 0x0000000A,
    /* The colour factor is min(source alpha, 1 - destination alpha): with source alpha 0.8 over
       destination alpha 0.5 it is 0.5. */
    WGPUBlendFactor_SrcAlphaSaturated = 0x0000000B,
    /* The constant comes from wgpuRenderPassEncoderSetBlendConstant, not from the pipeline, so it
       can change between draws without building a new pipeline. */
    WGPUBlendFactor_Constant = 0x0000000C,
    WGPUBlendFactor_OneMinusConstant = 0x0000000D,
    WGPUBlendFactor_Force32 = 0x7FFFFFFF
} WGPUBlendFactor;

typedef enum WGPUBlendOperation {
    /* Subtract is source minus destination and ReverseSubtract is destination minus source. With
       weighted values 0.25 and 0.75, ReverseSubtract gives 0.5, while Subtract gives -0.5, which a
       Unorm target stores as 0. Min and Max require both factors to be One. */
    WGPUBlendOperation_Undefined = 0x00000000,
    WGPUBlendOperation_Add = 0x00000001,
    WGPUBlendOperation_Subtract = 0x00000002,
    WGPUBlendOperation_ReverseSubtract = 0x00000003,
    WGPUBlendOperation_Min = 0x00000004,
    WGPUBlendOperation_Max = 0x00000005,
    WGPUBlendOperation_Force32 = 0x7FFFFFFF
} WGPUBlendOperation;

typedef enum WGPUBufferBindingType {
    /* The four binding-kind enums place BindingNotUsed at 0 and move Undefined to 1. That lets a
       zero-filled layout entry mean "this kind is absent", while Undefined means "present, use the
       default type", here Uniform. */
    WGPUBufferBindingType_BindingNotUsed = 0x00000000,
    WGPUBufferBindingType_Undefined = 0x00000001,
    WGPUBufferBindingType_Uniform = 0x00000002,
    WGPUBufferBindingType_Storage = 0x00000003,
    WGPUBufferBindingType_ReadOnlyStorage = 0x00000004,
    WGPUBufferBindingType_Force32 = 0x7FFFFFFF
} WGPUBufferBindingType;

typedef enum WGPUBufferMapState {
    /* A buffer is Pending from the map request until its callback, and GPU work that uses it may
       not be submitted unless it is Unmapped. */
    WGPUBufferMapState_Unmapped = 0x00000001,
    WGPUBufferMapState_Pending = 0x00000002,
    WGPUBufferMapState_Mapped = 0x00000003,
    WGPUBufferMapState_Force32 = 0x7FFFFFFF
} WGPUBufferMapState;

typedef enum WGPUCallbackMode {
    /* The mode fixes where a callback may run: WaitAnyOnly inside wgpuInstanceWaitAny,
       AllowProcessEvents also inside wgpuInstanceProcessEvents, and AllowSpontaneous at other
       moments too, possibly on another thread. Zero is not a valid mode, so the field must be set
       in each callback info that has it. */
    WGPUCallbackMode_WaitAnyOnly = 0x00000001,
    WGPUCallbackMode_AllowProcessEvents = 0x00000002,
    WGPUCallbackMode_AllowSpontaneous = 0x00000003,
    WGPUCallbackMode_Force32 = 0x7FFFFFFF
} WGPUCallbackMode;

typedef enum WGPUCompareFunction {
    WGPUCompareFunction_Undefined = 0x00000000,
    /* The new value is on the left of the comparison: Less passes when the incoming depth is
       smaller than the stored one. With a buffer cleared to 1.0, a fragment at 0.4 passes and a
       later one at 0.6 fails. */
    WGPUCompareFunction_Never = 0x00000001,
    WGPUCompareFunction_Less = 0x00000002,
    WGPUCompareFunction_Equal = 0x00000003,
    WGPUCompareFunction_LessEqual = 0x00000004,
    WGPUCompareFunction_Greater = 0x00000005,
    WGPUCompareFunction_NotEqual = 0x00000006,
    WGPUCompareFunction_GreaterEqual = 0x00000007,
    WGPUCompareFunction_Always = 0x00000008,
    WGPUCompareFunction_Force32 = 0x7FFFFFFF
} WGPUCompareFunction;

typedef enum WGPUCompilationInfoRequestStatus {
    /* The asynchronous status enums start at Success = 1, so a zeroed status variable cannot be
       mistaken for success, and testing a status for non-zero does not test for success. */
    WGPUCompilationInfoRequestStatus_Success = 0x00000001,
    WGPUCompilationInfoRequestStatus_CallbackCancelled = 0x00000002,
    WGPUCompilationInfoRequestStatus_Force32 = 0x7FFFFFFF
} WGPUCompilationInfoRequestStatus;

typedef enum WGPUCompilationMessageType {
    WGPUCompilationMessageType_Error = 0x00000001,
    WGPUCompilationMessageType_Warning = 0x00000002,
    WGPUCompilationMessageType_Info = 0x00000003,
    WGPUCompilationMessageType_Force32 = 0x7FFFFFFF
} WGPUCompilationMessageType;

typedef enum WGPUCompositeAlphaMode {
    /* Auto leaves the choice between Opaque and Inherit to the implementation. The other modes
       have to be listed in the surface's capabilities before they may be configured. */
    WGPUCompositeAlphaMode_Auto = 0x00000000,
    WGPUCompositeAlphaMode_Opaque = 0x00000001,
    WGPUCompositeAlphaMode_Premultiplied = 0x00000002,
    WGPUCompositeAlphaMode_Unpremultiplied = 0x00000003,
    WGPUCompositeAlphaMode_Inherit = 0x00000004,
    WGPUCompositeAlphaMode_Force32 = 0x7FFFFFFF
} WGPUCompositeAlphaMode;

typedef enum WGPUCreatePipelineAsyncStatus {
    /* Here an invalid pipeline is reported as ValidationError through the callback, whereas the
       synchronous create call reports it through error scopes or the uncaptured error callback. */
    WGPUCreatePipelineAsyncStatus_Success = 0x00000001,
    WGPUCreatePipelineAsyncStatus_CallbackCancelled = 0x00000002,
    WGPUCreatePipelineAsyncStatus_ValidationError = 0x00000003,
    WGPUCreatePipelineAsyncStatus_InternalError = 0x00000004,
    WGPUCreatePipelineAsyncStatus_Force32 = 0x7FFFFFFF
} WGPUCreatePipelineAsyncStatus;

typedef enum WGPUCullMode {
    WGPUCullMode_Undefined = 0x00000000,
    WGPUCullMode_None = 0x00000001,
    WGPUCullMode_Front = 0x00000002,
    WGPUCullMode_Back = 0x00000003,
    WGPUCullMode_Force32 = 0x7FFFFFFF
} WGPUCullMode;

typedef enum WGPUDeviceLostReason {
    /* Destroyed is the reason seen after an intentional wgpuDeviceDestroy, so a loss handler
       should treat it as normal shutdown and not as a crash to recover from. */
    WGPUDeviceLostReason_Unknown = 0x00000001,
    WGPUDeviceLostReason_Destroyed = 0x00000002,
    WGPUDeviceLostReason_CallbackCancelled = 0x00000003,
    WGPUDeviceLostReason_FailedCreation = 0x00000004,
    WGPUDeviceLostReason_Force32 = 0x7FFFFFFF
} WGPUDeviceLostReason;

typedef enum WGPUErrorFilter {
    /* Filter values are one lower than the matching WGPUErrorType values: Validation is 1 here and
       2 there. The two enums must be compared by name, never by casting one to the other. */
    WGPUErrorFilter_Validation = 0x00000001,
    WGPUErrorFilter_OutOfMemory = 0x00000002,
    WGPUErrorFilter_Internal = 0x00000003,
    WGPUErrorFilter_Force32 = 0x7FFFFFFF
} WGPUErrorFilter;

typedef enum WGPUErrorType {
    WGPUErrorType_NoError = 0x00000001,
    WGPUErrorType_Validation = 0x00000002,
    WGPUErrorType_OutOfMemory = 0x00000003,
    WGPUErrorType_Internal = 0x00000004,
    WGPUErrorType_Unknown = 0x00000005,
    WGPUErrorType_Force32 = 0x7FFFFFFF
} WGPUErrorType;

typedef enum WGPUFeatureLevel {
    WGPUFeatureLevel_Undefined = 0x00000000,
    WGPUFeatureLevel_Compatibility = 0x00000001,
    WGPUFeatureLevel_Core = 0x00000002,
    WGPUFeatureLevel_Force32 = 0x7FFFFFFF
} WGPUFeatureLevel;

typedef enum WGPUFilterMode {
    WGPUFilterMode_Undefined = 0x00000000,
    WGPUFilterMode_Nearest = 0x00000001,
    WGPUFilterMode_Linear = 0x00000002,
    WGPUFilterMode_Force32 = 0x7FFFFFFF
} WGPUFilterMode;

typedef enum WGPUFrontFace {
    /* Winding is judged in framebuffer space. A projection that mirrors one axis turns
       counter-clockwise triangles clockwise, so cullMode then removes the opposite faces unless
       frontFace changes with it. */
    WGPUFrontFace_Undefined = 0x00000000,
    WGPUFrontFace_CCW = 0x00000001,
    WGPUFrontFace_CW = 0x00000002,
    WGPUFrontFace_Force32 = 0x7FFFFFFF
} WGPUFrontFace;

typedef enum WGPUIndexFormat {
    WGPUIndexFormat_Undefined = 0x00000000,
    WGPUIndexFormat_Uint16 = 0x00000001,
    WGPUIndexFormat_Uint32 = 0x00000002,
    WGPUIndexFormat_Force32 = 0x7FFFFFFF
} WGPUIndexFormat;

typedef enum WGPULoadOp {
    WGPULoadOp_Undefined = 0x00000000,
    /* Load keeps the attachment's earlier contents and Clear starts from the clear value. An
       attachment that is in use needs one of them, since Undefined is accepted only where there is
       no attachment or the aspect is absent or read-only. */
    WGPULoadOp_Load = 0x00000001,
    WGPULoadOp_Clear = 0x00000002,
    WGPULoadOp_Force32 = 0x7FFFFFFF
} WGPULoadOp;

typedef enum WGPUMapAsyncStatus {
    WGPUMapAsyncStatus_Success = 0x00000001,
    WGPUMapAsyncStatus_CallbackCancelled = 0x00000002,
    WGPUMapAsyncStatus_Error = 0x00000003,
    /* Reported when the buffer is unmapped or destroyed while the mapping is still pending, so it
       is an expected result during teardown. */
    WGPUMapAsyncStatus_Aborted = 0x00000004,
    WGPUMapAsyncStatus_Force32 = 0x7FFFFFFF
} WGPUMapAsyncStatus;

typedef enum WGPUMipmapFilterMode {
    WGPUMipmapFilterMode_Undefined = 0x00000000,
    WGPUMipmapFilterMode_Nearest = 0x00000001,
    WGPUMipmapFilterMode_Linear = 0x00000002,
    WGPUMipmapFilterMode_Force32 = 0x7FFFFFFF
} WGPUMipmapFilterMode;

typedef enum WGPUOptionalBool {
    /* Unlike the enums around it, 0 means False and Undefined is 2. A zero-filled depth state
       therefore says "do not write depth", not "unset". */
    WGPUOptionalBool_False = 0x00000000,
    WGPUOptionalBool_True = 0x00000001,
    WGPUOptionalBool_Undefined = 0x00000002,
    WGPUOptionalBool_Force32 = 0x7FFFFFFF
} WGPUOptionalBool;

typedef enum WGPUPopErrorScopeStatus {
    /* Success only says that the scope was popped. Whether it caught something is in the separate
       WGPUErrorType argument, so Success together with Validation is a normal result. */
    WGPUPopErrorScopeStatus_Success = 0x00000001,
    WGPUPopErrorScopeStatus_CallbackCancelled = 0x00000002,
    WGPUPopErrorScopeStatus_Error = 0x00000003,
    WGPUPopErrorScopeStatus_Force32 = 0x7FFFFFFF
} WGPUPopErrorScopeStatus;

typedef enum WGPUPowerPreference {
    WGPUPowerPreference_Undefined = 0x00000000,
    WGPUPowerPreference_LowPower = 0x00000001,
    WGPUPowerPreference_HighPerformance = 0x00000002,
    WGPUPowerPreference_Force32 = 0x7FFFFFFF
} WGPUPowerPreference;

typedef enum WGPUPresentMode {
    WGPUPresentMode_Undefined = 0x00000000,
    /* Fifo waits for vertical blank and is the mode every surface must support, which makes it the
       fallback when a preferred mode is not in the capabilities. Immediate may tear; Mailbox
       replaces a waiting frame with a newer one. */
    WGPUPresentMode_Fifo = 0x00000001,
    WGPUPresentMode_FifoRelaxed = 0x00000002,
    WGPUPresentMode_Immediate = 0x00000003,
    WGPUPresentMode_Mailbox = 0x00000004,
    WGPUPresentMode_Force32 = 0x7FFFFFFF
} WGPUPresentMode;

typedef enum WGPUPrimitiveTopology {
    WGPUPrimitiveTopology_Undefined = 0x00000000,
    /* Six vertices give 3 lines as LineList, 5 as LineStrip, 2 triangles as TriangleList and 4 as
       TriangleStrip. */
    WGPUPrimitiveTopology_PointList = 0x00000001,
    WGPUPrimitiveTopology_LineList = 0x00000002,
    WGPUPrimitiveTopology_LineStrip = 0x00000003,
    WGPUPrimitiveTopology_TriangleList = 0x00000004,
    WGPUPrimitiveTopology_TriangleStrip = 0x00000005,
    WGPUPrimitiveTopology_Force32 = 0x7FFFFFFF
} WGPUPrimitiveTopology;

typedef enum WGPUQueueWorkDoneStatus {
    WGPUQueueWorkDoneStatus_Success = 0x00000001,
    WGPUQueueWorkDoneStatus_CallbackCancelled = 0x00000002,
    WGPUQueueWorkDoneStatus_Error = 0x00000003,
    WGPUQueueWorkDoneStatus_Force32 = 0x7FFFFFFF
} WGPUQueueWorkDoneStatus;

typedef enum WGPURequestAdapterStatus {
    WGPURequestAdapterStatus_Success = 0x00000001,
    WGPURequestAdapterStatus_CallbackCancelled = 0x00000002,
    /* Unavailable means that no adapter matched the options, so retrying with looser ones, such as
       another power preference, makes sense. Error is a failure of the request itself. */
    WGPURequestAdapterStatus_Unavailable = 0x00000003,
    WGPURequestAdapterStatus_Error = 0x00000004,
    WGPURequestAdapterStatus_Force32 = 0x7FFFFFFF
} WGPURequestAdapterStatus;

typedef enum WGPURequestDeviceStatus {
    WGPURequestDeviceStatus_Success = 0x00000001,
    WGPURequestDeviceStatus_CallbackCancelled = 0x00000002,
    WGPURequestDeviceStatus_Error = 0x00000003,
    WGPURequestDeviceStatus_Force32 = 0x7FFFFFFF
} WGPURequestDeviceStatus;

typedef enum WGPUSType {
    /* The tag is how the library learns the real type behind a chained pointer. A tag that does
       not match the struct makes it read the memory with the wrong layout, and the compiler cannot
       notice this. */
    WGPUSType_ShaderSourceSPIRV = 0x00000001,
    WGPUSType_ShaderSourceWGSL = 0x00000002,
    WGPUSType_RenderPassMaxDrawCount = 0x00000003,
    WGPUSType_SurfaceSourceMetalLayer = 0x00000004,
    WGPUSType_SurfaceSourceWindowsHWND = 0x00000005,
    WGPUSType_SurfaceSourceXlibWindow = 0x00000006,
    WGPUSType_SurfaceSourceWaylandSurface = 0x00000007,
    WGPUSType_SurfaceSourceAndroidNativeWindow = 0x00000008,
    WGPUSType_SurfaceSourceXCBWindow = 0x00000009,
    WGPUSType_Force32 = 0x7FFFFFFF
} WGPUSType;

typedef enum WGPUSamplerBindingType {
    WGPUSamplerBindingType_BindingNotUsed = 0x00000000,
    WGPUSamplerBindingType_Undefined = 0x00000001,
    WGPUSamplerBindingType_Filtering = 0x00000002,
    WGPUSamplerBindingType_NonFiltering = 0x00000003,
    WGPUSamplerBindingType_Comparison = 0x00000004,
    WGPUSamplerBindingType_Force32 = 0x7FFFFFFF
} WGPUSamplerBindingType;

typedef enum WGPUStatus {
    /* Success is 1 and Error is 2, so both are true in a plain if. Compare against
       WGPUStatus_Success. */
    WGPUStatus_Success = 0x00000001,
    WGPUStatus_Error = 0x00000002,
    WGPUStatus_Force32 = 0x7FFFFFFF
} WGPUStatus;

typedef enum WGPUStencilOperation {
    WGPUStencilOperation_Undefined = 0x00000000,
    WGPUStencilOperation_Keep = 0x00000001,
    WGPUStencilOperation_Zero = 0x00000002,
    WGPUStencilOperation_Replace = 0x00000003,
    WGPUStencilOperation_Invert = 0x00000004,
    /* The Clamp variants stop at the ends of the range and the Wrap variants roll over: in an
       8-bit stencil, 255 + 1 stays 255 with IncrementClamp and becomes 0 with IncrementWrap. */
    WGPUStencilOperation_IncrementClamp = 0x00000005,
    WGPUStencilOperation_DecrementClamp = 0x00000006,
    WGPUStencilOperation_IncrementWrap = 0x00000007,
    WGPUStencilOperation_DecrementWrap = 0x00000008,
    WGPUStencilOperation_Force32 = 0x7FFFFFFF
} WGPUStencilOperation;

typedef enum WGPUStorageTextureAccess {
    WGPUStorageTextureAccess_BindingNotUsed = 0x00000000,
    WGPUStorageTextureAccess_Undefined = 0x00000001,
    WGPUStorageTextureAccess_WriteOnly = 0x00000002,
    WGPUStorageTextureAccess_ReadOnly = 0x00000003,
    WGPUStorageTextureAccess_ReadWrite = 0x00000004,
    WGPUStorageTextureAccess_Force32 = 0x7FFFFFFF
} WGPUStorageTextureAccess;

typedef enum WGPUStoreOp {
    WGPUStoreOp_Undefined = 0x00000000,
    WGPUStoreOp_Store = 0x00000001,
    /* Discard lets the driver drop the contents at the end of the pass, which suits depth buffers
       and multisampled colour that has been resolved. A later pass that loads a discarded
       attachment reads zeros. */
    WGPUStoreOp_Discard = 0x00000002,
    WGPUStoreOp_Force32 = 0x7FFFFFFF
} WGPUStoreOp;

typedef enum WGPUSurfaceGetCurrentTextureStatus {
    /* Both Success values deliver a usable texture. Suboptimal means that the configuration no
       longer fits the window exactly, so the frame can be drawn and the surface reconfigured
       afterwards; Outdated means that it must be configured again before a texture can be had. */
    WGPUSurfaceGetCurrentTextureStatus_SuccessOptimal = 0x00000001,
    WGPUSurfaceGetCurrentTextureStatus_SuccessSuboptimal = 0x00000002,
    WGPUSurfaceGetCurrentTextureStatus_Timeout = 0x00000003,
    WGPUSurfaceGetCurrentTextureStatus_Outdated = 0x00000004,
    WGPUSurfaceGetCurrentTextureStatus_Lost = 0x00000005,
    WGPUSurfaceGetCurrentTextureStatus_Error = 0x00000006,
    WGPUSurfaceGetCurrentTextureStatus_Force32 = 0x7FFFFFFF
} WGPUSurfaceGetCurrentTextureStatus;

typedef enum WGPUTextureAspect {
    WGPUTextureAspect_Undefined = 0x00000000,
    WGPUTextureAspect_All = 0x00000001,
    WGPUTextureAspect_StencilOnly = 0x00000002,
    WGPUTextureAspect_DepthOnly = 0x00000003,
    WGPUTextureAspect_Force32 = 0x7FFFFFFF
} WGPUTextureAspect;

typedef enum WGPUTextureDimension {
    WGPUTextureDimension_Undefined = 0x00000000,
    WGPUTextureDimension_1D = 0x00000001,
    WGPUTextureDimension_2D = 0x00000002,
    WGPUTextureDimension_3D = 0x00000003,
    WGPUTextureDimension_Force32 = 0x7FFFFFFF
} WGPUTextureDimension;

typedef enum WGPUTextureFormat {
    WGPUTextureFormat_Undefined = 0x00000000,
    /* The numbers are part of the library's binary interface. A format added to this list must
       take the library's value, not simply the next one that looks free. */
    WGPUTextureFormat_R8Unorm = 0x00000001,
    WGPUTextureFormat_R8Snorm = 0x00000002,
    WGPUTextureFormat_R8Uint = 0x00000003,
    WGPUTextureFormat_R8Sint = 0x00000004,
    WGPUTextureFormat_R16Uint = 0x00000005,
    WGPUTextureFormat_R16Sint = 0x00000006,
    WGPUTextureFormat_R16Float = 0x00000007,
    WGPUTextureFormat_RG8Unorm = 0x00000008,
    WGPUTextureFormat_RG8Snorm = 0x00000009,
    WGPUTextureFormat_RG8Uint = 0x0000000A,
    WGPUTextureFormat_RG8Sint = 0x0000000B,
    WGPUTextureFormat_R32Float = 0x0000000C,
    WGPUTextureFormat_R32Uint = 0x0000000D,
    WGPUTextureFormat_R32Sint = 0x0000000E,
    WGPUTextureFormat_RG16Uint = 0x0000000F,
    WGPUTextureFormat_RG16Sint = 0x00000010,
    WGPUTextureFormat_RG16Float = 0x00000011,
    WGPUTextureFormat_RGBA8Unorm = 0x00000012,
    /* Srgb formats decode to linear when sampled and encode when written, with blending done on
       linear values. Writing linear 0.5 stores about 188 of 255, while the plain Unorm format
       stores about 128. */
    WGPUTextureFormat_RGBA8UnormSrgb = 0x00000013,
    WGPUTextureFormat_RGBA8Snorm = 0x00000014,
    WGPUTextureFormat_RGBA8Uint = 0x00000015,
    WGPUTextureFormat_RGBA8Sint = 0x00000016,
    WGPUTextureFormat_BGRA8Unorm = 0x00000017,
    WGPUTextureFormat_BGRA8UnormSrgb = 0x00000018,
    WGPUTextureFormat_RGB10A2Uint = 0x00000019,
    WGPUTextureFormat_RGB10A2Unorm = 0x0000001A,
    WGPUTextureFormat_RG11B10Ufloat = 0x0000001B,
    WGPUTextureFormat_RGB9E5Ufloat = 0x0000001C,
    WGPUTextureFormat_RG32Float = 0x0000001D,
    WGPUTextureFormat_RG32Uint = 0x0000001E,
    WGPUTextureFormat_RG32Sint = 0x0000001F,
    WGPUTextureFormat_RGBA16Uint = 0x00000020,
    WGPUTextureFormat_RGBA16Sint = 0x00000021,
    WGPUTextureFormat_RGBA16Float = 0x00000022,
    WGPUTextureFormat_RGBA32Float = 0x00000023,
    WGPUTextureFormat_RGBA32Uint = 0x00000024,
    WGPUTextureFormat_RGBA32Sint = 0x00000025,
    WGPUTextureFormat_Stencil8 = 0x00000026,
    WGPUTextureFormat_Depth16Unorm = 0x00000027,
    /* Its real precision and memory layout are left to the implementation, so its depth cannot be
       copied to or from a buffer. Use Depth32Float or Depth16Unorm when depth must be read back. */
    WGPUTextureFormat_Depth24Plus = 0x00000028,
    WGPUTextureFormat_Depth24PlusStencil8 = 0x00000029,
    WGPUTextureFormat_Depth32Float = 0x0000002A,
    WGPUTextureFormat_Depth32FloatStencil8 = 0x0000002B,
    WGPUTextureFormat_Force32 = 0x7FFFFFFF
} WGPUTextureFormat;

typedef enum WGPUTextureSampleType {
    WGPUTextureSampleType_BindingNotUsed = 0x00000000,
    WGPUTextureSampleType_Undefined = 0x00000001,
    WGPUTextureSampleType_Float = 0x00000002,
    /* For Float32 data that may be fetched but not linearly filtered. Such a texture has to be
       paired with a NonFiltering sampler when the two are used together. */
    WGPUTextureSampleType_UnfilterableFloat = 0x00000003,
    WGPUTextureSampleType_Depth = 0x00000004,
    WGPUTextureSampleType_Sint = 0x00000005,
    WGPUTextureSampleType_Uint = 0x00000006,
    WGPUTextureSampleType_Force32 = 0x7FFFFFFF
} WGPUTextureSampleType;

typedef enum WGPUTextureViewDimension {
    WGPUTextureViewDimension_Undefined = 0x00000000,
    WGPUTextureViewDimension_1D = 0x00000001,
    WGPUTextureViewDimension_2D = 0x00000002,
    /* The cube dimensions are views of 2D array textures: Cube needs exactly 6 layers and
       CubeArray a multiple of 6. */
    WGPUTextureViewDimension_2DArray = 0x00000003,
    WGPUTextureViewDimension_Cube = 0x00000004,
    WGPUTextureViewDimension_CubeArray = 0x00000005,
    WGPUTextureViewDimension_3D = 0x00000006,
    WGPUTextureViewDimension_Force32 = 0x7FFFFFFF
} WGPUTextureViewDimension;

typedef enum WGPUVertexFormat {
    WGPUVertexFormat_Uint8 = 0x00000001,
    WGPUVertexFormat_Uint8x2 = 0x00000002,
    WGPUVertexFormat_Uint8x4 = 0x00000003,
    WGPUVertexFormat_Sint8 = 0x00000004,
    WGPUVertexFormat_Sint8x2 = 0x00000005,
    WGPUVertexFormat_Sint8x4 = 0x00000006,
    /* Norm formats reach the shader as floats: Unorm8 maps 255 to 1.0 and 51 to 0.2. Uint and Sint
       formats reach it as integers, and the WGSL input type must match. */
    WGPUVertexFormat_Unorm8 = 0x00000007,
    WGPUVertexFormat_Unorm8x2 = 0x00000008,
    WGPUVertexFormat_Unorm8x4 = 0x00000009,
    WGPUVertexFormat_Snorm8 = 0x0000000A,
    WGPUVertexFormat_Snorm8x2 = 0x0000000B,
    WGPUVertexFormat_Snorm8x4 = 0x0000000C,
    WGPUVertexFormat_Uint16 = 0x0000000D,
    WGPUVertexFormat_Uint16x2 = 0x0000000E,
    WGPUVertexFormat_Uint16x4 = 0x0000000F,
    WGPUVertexFormat_Sint16 = 0x00000010,
    WGPUVertexFormat_Sint16x2 = 0x00000011,
    WGPUVertexFormat_Sint16x4 = 0x00000012,
    WGPUVertexFormat_Unorm16 = 0x00000013,
    WGPUVertexFormat_Unorm16x2 = 0x00000014,
    WGPUVertexFormat_Unorm16x4 = 0x00000015,
    WGPUVertexFormat_Snorm16 = 0x00000016,
    WGPUVertexFormat_Snorm16x2 = 0x00000017,
    WGPUVertexFormat_Snorm16x4 = 0x00000018,
    WGPUVertexFormat_Float16 = 0x00000019,
    WGPUVertexFormat_Float16x2 = 0x0000001A,
    WGPUVertexFormat_Float16x4 = 0x0000001B,
    WGPUVertexFormat_Float32 = 0x0000001C,
    WGPUVertexFormat_Float32x2 = 0x0000001D,
    /* Three-component formats exist here only for 32-bit types. Three bytes or three halves have
       to be stored as the x4 format with one component unused. */
    WGPUVertexFormat_Float32x3 = 0x0000001E,
    WGPUVertexFormat_Float32x4 = 0x0000001F,
    WGPUVertexFormat_Uint32 = 0x00000020,
    WGPUVertexFormat_Uint32x2 = 0x00000021,
    WGPUVertexFormat_Uint32x3 = 0x00000022,
    WGPUVertexFormat_Uint32x4 = 0x00000023,
    WGPUVertexFormat_Sint32 = 0x00000024,
    WGPUVertexFormat_Sint32x2 = 0x00000025,
    WGPUVertexFormat_Sint32x3 = 0x00000026,
    WGPUVertexFormat_Sint32x4 = 0x00000027,
    WGPUVertexFormat_Force32 = 0x7FFFFFFF
} WGPUVertexFormat;

typedef enum WGPUVertexStepMode {
    WGPUVertexStepMode_Undefined = 0x00000000,
    WGPUVertexStepMode_Vertex = 0x00000001,
    /* With Instance the attribute advances once per instance instead of once per vertex, so
       firstInstance, not baseVertex, selects the starting element. */
    WGPUVertexStepMode_Instance = 0x00000002,
    WGPUVertexStepMode_Force32 = 0x7FFFFFFF
} WGPUVertexStepMode;

typedef enum WGPUWaitStatus {
    WGPUWaitStatus_Success = 0x00000001,
    WGPUWaitStatus_TimedOut = 0x00000002,
    WGPUWaitStatus_Force32 = 0x7FFFFFFF
} WGPUWaitStatus;

/* ---- bit flags (64-bit) ---- */
typedef WGPUFlags WGPUBufferUsage;
/* These are typed constants instead of an enum because C enums are not portably 64 bits wide. In
   C++, or-ing two of them also stays a plain integer and needs no cast back: Vertex | CopyDst is
   0x20 | 0x08 = 0x28. */
static const WGPUBufferUsage WGPUBufferUsage_None = 0x0000000000000000;
/* In the core standard MapRead may be combined only with CopyDst, and MapWrite only with CopySrc.
   GPU-only data is therefore read back by copying it into a separate MapRead buffer. */
static const WGPUBufferUsage WGPUBufferUsage_MapRead = 0x0000000000000001;
static const WGPUBufferUsage WGPUBufferUsage_MapWrite = 0x0000000000000002;
static const WGPUBufferUsage WGPUBufferUsage_CopySrc = 0x0000000000000004;
/* wgpuQueueWriteBuffer needs this flag on its target as well, not just the encoder's copy
   commands. */
static const WGPUBufferUsage WGPUBufferUsage_CopyDst = 0x0000000000000008;
static const WGPUBufferUsage WGPUBufferUsage_Index = 0x0000000000000010;
static const WGPUBufferUsage WGPUBufferUsage_Vertex = 0x0000000000000020;
static const WGPUBufferUsage WGPUBufferUsage_Uniform = 0x0000000000000040;
static const WGPUBufferUsage WGPUBufferUsage_Storage = 0x0000000000000080;
static const WGPUBufferUsage WGPUBufferUsage_Indirect = 0x0000000000000100;
static const WGPUBufferUsage WGPUBufferUsage_QueryResolve = 0x0000000000000200;

typedef WGPUFlags WGPUColorWriteMask;
static const WGPUColorWriteMask WGPUColorWriteMask_None = 0x0000000000000000;
static const WGPUColorWriteMask WGPUColorWriteMask_Red = 0x0000000000000001;
static const WGPUColorWriteMask WGPUColorWriteMask_Green = 0x0000000000000002;
static const WGPUColorWriteMask WGPUColorWriteMask_Blue = 0x0000000000000004;
static const WGPUColorWriteMask WGPUColorWriteMask_Alpha = 0x0000000000000008;
/* The union of the four channel bits, 1 + 2 + 4 + 8 = 15. It has to be set explicitly, because a
   zero-filled colour target has the mask None and writes nothing. */
static const WGPUColorWriteMask WGPUColorWriteMask_All = 0x000000000000000F;

typedef WGPUFlags WGPUMapMode;
static const WGPUMapMode WGPUMapMode_None = 0x0000000000000000;
/* The mode must agree with the buffer's usage: Read needs MapRead and Write needs MapWrite. */
static const WGPUMapMode WGPUMapMode_Read = 0x0000000000000001;
static const WGPUMapMode WGPUMapMode_Write = 0x0000000000000002;

typedef WGPUFlags WGPUShaderStage;
static const WGPUShaderStage WGPUShaderStage_None = 0x0000000000000000;
static const WGPUShaderStage WGPUShaderStage_Vertex = 0x0000000000000001;
static const WGPUShaderStage WGPUShaderStage_Fragment = 0x0000000000000002;
static const WGPUShaderStage WGPUShaderStage_Compute = 0x0000000000000004;

typedef WGPUFlags WGPUTextureUsage;
static const WGPUTextureUsage WGPUTextureUsage_None = 0x0000000000000000;
/* CopySrc and CopyDst are bits 1 and 2 here but 4 and 8 for buffers. Both flag types are the same
   integer type, so the compiler accepts a buffer flag in a texture descriptor without complaint. */
static const WGPUTextureUsage WGPUTextureUsage_CopySrc = 0x0000000000000001;
static const WGPUTextureUsage WGPUTextureUsage_CopyDst = 0x0000000000000002;
static const WGPUTextureUsage WGPUTextureUsage_TextureBinding = 0x0000000000000004;
static const WGPUTextureUsage WGPUTextureUsage_StorageBinding = 0x0000000000000008;
static const WGPUTextureUsage WGPUTextureUsage_RenderAttachment = 0x0000000000000010;

/* ---- chained structs and futures ---- */
typedef struct WGPUChainedStruct {
    /* Extension structs embed this header as their first member, and the list ends with a null
       next. Because the pointer is const, the library only reads the chain. */
    struct WGPUChainedStruct const* next;
    WGPUSType sType;
} WGPUChainedStruct;

typedef struct WGPUChainedStructOut {
    /* The counterpart for structs that the library fills in. Its links are not const because the
       library writes into the chained structs. */
    struct WGPUChainedStructOut* next;
    WGPUSType sType;
} WGPUChainedStructOut;

typedef struct WGPUFuture {
    /* Identifies one pending operation for wgpuInstanceWaitAny. It is a plain number, not a
       counted handle, so there is nothing to release. */
    uint64_t id;
} WGPUFuture;

typedef struct WGPUFutureWaitInfo {
    WGPUFuture future;
    /* Written by wgpuInstanceWaitAny. After a successful wait, look through the whole array, since
       more than one entry may be marked as completed. */
    WGPUBool completed;
} WGPUFutureWaitInfo;

/* ---- callbacks: every callback gets two user pointers ---- */
struct WGPUCompilationInfo;
/* The mapped range may be requested only after Success. The message is borrowed and is valid only
   until the callback returns, as are the message views in the callbacks below. */
typedef void (*WGPUBufferMapCallback)(WGPUMapAsyncStatus status, WGPUStringView message, void* userdata1, void* userdata2);
/* The struct tag is declared ahead because the full definition comes later and this pointer type
   needs only the name. The info and its message array belong to the library and must be copied if
   they are kept after the callback. */
typedef void (*WGPUCompilationInfoCallback)(WGPUCompilationInfoRequestStatus status, struct WGPUCompilationInfo const* compilationInfo,
                                            void* userdata1, void* userdata2);
/* On success the callback receives a reference to the pipeline that it owns and must eventually
   release or store. */
typedef void (*WGPUCreateRenderPipelineAsyncCallback)(WGPUCreatePipelineAsyncStatus status, WGPURenderPipeline pipeline,
                                                      WGPUStringView message, void* userdata1, void* userdata2);
/* Takes a pointer to the handle, not the handle itself, and passes on no reference. Code that
   wants to keep the device must add its own. */
typedef void (*WGPUDeviceLostCallback)(WGPUDevice const* device, WGPUDeviceLostReason reason, WGPUStringView message,
                                       void* userdata1, void* userdata2);
typedef void (*WGPUPopErrorScopeCallback)(WGPUPopErrorScopeStatus status, WGPUErrorType type, WGPUStringView message,
                                          void* userdata1, void* userdata2);
/* This build passes a message (the standard's older form had none). */
typedef void (*WGPUQueueWorkDoneCallback)(WGPUQueueWorkDoneStatus status, WGPUStringView message, void* userdata1, void* userdata2);
/* The adapter arrives with a reference that now belongs to the receiver. On a status other than
   Success there is no adapter to use, so the status must be tested first. */
typedef void (*WGPURequestAdapterCallback)(WGPURequestAdapterStatus status, WGPUAdapter adapter, WGPUStringView message,
                                           void* userdata1, void* userdata2);
/* Ownership works as for the adapter request. The device's loss and error callbacks are not set
   here; they were already given in the descriptor passed with the request. */
typedef void (*WGPURequestDeviceCallback)(WGPURequestDeviceStatus status, WGPUDevice device, WGPUStringView message,
                                          void* userdata1, void* userdata2);
typedef void (*WGPUUncapturedErrorCallback)(WGPUDevice const* device, WGPUErrorType type, WGPUStringView message,
                                            void* userdata1, void* userdata2);

typedef struct WGPUBufferMapCallbackInfo {
    WGPUChainedStruct const* nextInChain;
    WGPUCallbackMode mode;
    /* The callback runs after the call that started the operation has returned, so userdata must
       point to something that still lives then. A local variable works only if the same function
       waits for the future. */
    WGPUBufferMapCallback callback;
    void* userdata1;
    void* userdata2;
} WGPUBufferMapCallbackInfo;

typedef struct WGPUCompilationInfoCallbackInfo {
    WGPUChainedStruct const* nextInChain;
    WGPUCallbackMode mode;
    WGPUCompilationInfoCallback callback;
    void* userdata1;
    void* userdata2;
} WGPUCompilationInfoCallbackInfo;

typedef struct WGPUCreateRenderPipelineAsyncCallbackInfo {
    WGPUChainedStruct const* nextInChain;
    WGPUCallbackMode mode;
    WGPUCreateRenderPipelineAsyncCallback callback;
    void* userdata1;
    void* userdata2;
} WGPUCreateRenderPipelineAsyncCallbackInfo;

typedef struct WGPUDeviceLostCallbackInfo {
    WGPUChainedStruct const* nextInChain;
    /* This callback may run long after the device was created, so its userdata must outlive the
       device and not just the request. */
    WGPUCallbackMode mode;
    WGPUDeviceLostCallback callback;
    void* userdata1;
    void* userdata2;
} WGPUDeviceLostCallbackInfo;

typedef struct WGPUPopErrorScopeCallbackInfo {
    WGPUChainedStruct const* nextInChain;
    WGPUCallbackMode mode;
    WGPUPopErrorScopeCallback callback;
    void* userdata1;
    void* userdata2;
} WGPUPopErrorScopeCallbackInfo;

typedef struct WGPUQueueWorkDoneCallbackInfo {
    WGPUChainedStruct const* nextInChain;
    WGPUCallbackMode mode;
    WGPUQueueWorkDoneCallback callback;
    void* userdata1;
    void* userdata2;
} WGPUQueueWorkDoneCallbackInfo;

typedef struct WGPURequestAdapterCallbackInfo {
    WGPUChainedStruct const* nextInChain;
    WGPUCallbackMode mode;
    WGPURequestAdapterCallback callback;
    void* userdata1;
    void* userdata2;
} WGPURequestAdapterCallbackInfo;

typedef struct WGPURequestDeviceCallbackInfo {
    WGPUChainedStruct const* nextInChain;
    WGPUCallbackMode mode;
    WGPURequestDeviceCallback callback;
    void* userdata1;
    void* userdata2;
} WGPURequestDeviceCallbackInfo;

/* Uncaptured errors have no callback mode: they are reported from inside the failing call. */
typedef struct WGPUUncapturedErrorCallbackInfo {
    /* The missing mode field makes this struct 8 bytes shorter than its siblings: four pointers,
       32 bytes, against 40. Its initialisers therefore cannot be copied from another callback
       info. */
    WGPUChainedStruct const* nextInChain;
    WGPUUncapturedErrorCallback callback;
    void* userdata1;
    void* userdata2;
} WGPUUncapturedErrorCallbackInfo;

/* ---- plain value structs ---- */
typedef struct WGPUColor {
    /* Doubles can hold every 32-bit integer exactly as well as every 32-bit float, so a single
       struct can describe clear values for float, Sint and Uint targets. */
    double r;
    double g;
    double b;
    double a;
} WGPUColor;

typedef struct WGPUExtent3D {
    uint32_t width;
    uint32_t height;
    /* Holds the depth for 3D textures and the layer count for 2D ones. A plain 2D texture or copy
       needs 1 here; 0 makes the extent empty. */
    uint32_t depthOrArrayLayers;
} WGPUExtent3D;

typedef struct WGPUOrigin3D {
    uint32_t x;
    uint32_t y;
    uint32_t z;
} WGPUOrigin3D;

/* ---- instance, adapter, device ---- */
/* This build's instance descriptor (the standard now has feature and limit lists here). */
typedef struct WGPUInstanceCapabilities {
    WGPUChainedStructOut* nextInChain;
    /* A non-zero timeout in wgpuInstanceWaitAny is accepted only if the instance was created with
       this set. Without it waiting is limited to a timeout of 0, which just polls. */
    WGPUBool timedWaitAnyEnable;
    size_t timedWaitAnyMaxCount;
} WGPUInstanceCapabilities;

typedef struct WGPUInstanceDescriptor {
    WGPUChainedStruct const* nextInChain;
    /* Embedded by value, so the capabilities' own chain pointer sits in the middle of the
       descriptor: 8 + (8 + 4 + 4 padding + 8) = 32 bytes. */
    WGPUInstanceCapabilities capabilities;
} WGPUInstanceDescriptor;

typedef struct WGPURequestAdapterOptions {
    WGPUChainedStruct const* nextInChain;
    WGPUFeatureLevel featureLevel;
    WGPUPowerPreference powerPreference;
    WGPUBool forceFallbackAdapter;
    WGPUBackendType backendType;
    /* Restricts the search to adapters that can present to this surface. For a windowed program
       the surface must therefore exist before the adapter is requested; null is for rendering
       without a window. */
    WGPUSurface compatibleSurface;
} WGPURequestAdapterOptions;

typedef struct WGPUAdapterInfo {
    WGPUChainedStructOut* nextInChain;
    /* The strings are allocated by the library and stay valid until wgpuAdapterInfoFreeMembers is
       called, so copy what has to outlive that call. */
    WGPUStringView vendor;
    WGPUStringView architecture;
    WGPUStringView device;
    WGPUStringView description;
    WGPUBackendType backendType;
    WGPUAdapterType adapterType;
    uint32_t vendorID;
    uint32_t deviceID;
    uint32_t subgroupMinSize;
    uint32_t subgroupMaxSize;
} WGPUAdapterInfo;

typedef struct WGPULimits {
    WGPUChainedStructOut* nextInChain;
    /* When the struct is used as a request, fields that are not needed should hold the
       LIMIT_UNDEFINED sentinel of their width. A zero is read as a real value, and an alignment of
       0 is not a valid request. */
    uint32_t maxTextureDimension1D;
    uint32_t maxTextureDimension2D;
    uint32_t maxTextureDimension3D;
    uint32_t maxTextureArrayLayers;
    uint32_t maxBindGroups;
    uint32_t maxBindGroupsPlusVertexBuffers;
    uint32_t maxBindingsPerBindGroup;
    uint32_t maxDynamicUniformBuffersPerPipelineLayout;
    uint32_t maxDynamicStorageBuffersPerPipelineLayout;
    uint32_t maxSampledTexturesPerShaderStage;
    uint32_t maxSamplersPerShaderStage;
    uint32_t maxStorageBuffersPerShaderStage;
    uint32_t maxStorageTexturesPerShaderStage;
    uint32_t maxUniformBuffersPerShaderStage;
    uint64_t maxUniformBufferBindingSize;
    uint64_t maxStorageBufferBindingSize;
    /* The two alignment limits work in reverse: a smaller value is the better one. Dynamic offsets
       and binding offsets must be multiples of it, so with 256 a 80-byte uniform block still takes
       up 256 bytes per object. */
    uint32_t minUniformBufferOffsetAlignment;
    uint32_t minStorageBufferOffsetAlignment;
    uint32_t maxVertexBuffers;
    /* A 64-bit field after three 32-bit ones: those end at byte 92, so 4 bytes of padding place
       this at 96. Moving a field across this point changes the offsets of everything that follows. */
    uint64_t maxBufferSize;
    uint32_t maxVertexAttributes;
    uint32_t maxVertexBufferArrayStride;
    uint32_t maxInterStageShaderVariables;
    uint32_t maxColorAttachments;
    uint32_t maxColorAttachmentBytesPerSample;
    uint32_t maxComputeWorkgroupStorageSize;
    uint32_t maxComputeInvocationsPerWorkgroup;
    uint32_t maxComputeWorkgroupSizeX;
    uint32_t maxComputeWorkgroupSizeY;
    uint32_t maxComputeWorkgroupSizeZ;
    uint32_t maxComputeWorkgroupsPerDimension;
    uint32_t maxImmediateSize; /* last member in this build: it writes 152 bytes */
} WGPULimits;

typedef struct WGPUQueueDescriptor {
    WGPUChainedStruct const* nextInChain;
    WGPUStringView label;
} WGPUQueueDescriptor;

typedef struct WGPUDeviceDescriptor {
    WGPUChainedStruct const* nextInChain;
    WGPUStringView label;
    size_t requiredFeatureCount;
    /* The matching count is in elements, not bytes. Asking for a feature that the adapter lacks
       makes the device request fail. */
    uint32_t const* requiredFeatures; /* WGPUFeatureName values */
    /* Null accepts the default limits, which may be lower than what the adapter reports. Higher
       limits have to be requested here and may not exceed the adapter's. */
    WGPULimits const* requiredLimits;
    WGPUQueueDescriptor defaultQueue;
    WGPUDeviceLostCallbackInfo deviceLostCallbackInfo;
    WGPUUncapturedErrorCallbackInfo uncapturedErrorCallbackInfo;
} WGPUDeviceDescriptor;

/* ---- resources ---- */
typedef struct WGPUBufferDescriptor {
    WGPUChainedStruct const* nextInChain;
    WGPUStringView label;
    WGPUBufferUsage usage;
    uint64_t size;
    /* Lets the first contents be written through the mapped range without MapWrite usage. The size
       must then be a multiple of 4, and the buffer must be unmapped before submitted work uses it. */
    WGPUBool mappedAtCreation;
} WGPUBufferDescriptor;

typedef struct WGPUTextureDescriptor {
    WGPUChainedStruct const* nextInChain;
    WGPUStringView label;
    WGPUTextureUsage usage;
    WGPUTextureDimension dimension;
    WGPUExtent3D size;
    WGPUTextureFormat format;
    /* At least 1. A full chain has floor(log2(largest side)) + 1 levels: 256 by 256 needs 9 and
       300 by 200 also needs 9. */
    uint32_t mipLevelCount;
    /* Either 1 or 4 in core WebGPU. A texture with 4 samples can have only one mip level and must
       match the sample count of the pipelines that draw into it. */
    uint32_t sampleCount;
    size_t viewFormatCount;
    /* Extra formats that views may use, limited to the same format with or without Srgb. The
       texture's own format need not be repeated. */
    WGPUTextureFormat const* viewFormats;
} WGPUTextureDescriptor;

typedef struct WGPUTextureViewDescriptor {
    WGPUChainedStruct const* nextInChain;
    WGPUStringView label;
    WGPUTextureFormat format;
    WGPUTextureViewDimension dimension;
    uint32_t baseMipLevel;
    /* WGPU_MIP_LEVEL_COUNT_UNDEFINED takes the rest of the chain: with 9 levels and a base of 2
       the view covers 7. Zero is not a shorthand for this and is rejected. */
    uint32_t mipLevelCount;
    uint32_t baseArrayLayer;
    uint32_t arrayLayerCount;
    WGPUTextureAspect aspect;
    /* None keeps the usages of the texture. Other values must be a subset of them. */
    WGPUTextureUsage usage;
} WGPUTextureViewDescriptor;

typedef struct WGPUSamplerDescriptor {
    WGPUChainedStruct const* nextInChain;
    WGPUStringView label;
    WGPUAddressMode addressModeU;
    WGPUAddressMode addressModeV;
    WGPUAddressMode addressModeW;
    WGPUFilterMode magFilter;
    WGPUFilterMode minFilter;
    WGPUMipmapFilterMode mipmapFilter;
    float lodMinClamp;
    /* If this is left at zero, sampling is clamped to the first mip level and the rest of the
       chain is never seen. It must be raised for mipmapping to have an effect. */
    float lodMaxClamp;
    /* A value other than Undefined makes this a comparison sampler, which needs the Comparison
       binding type and the WGSL type sampler_comparison. */
    WGPUCompareFunction compare;
    /* 1 turns anisotropic filtering off. Values above 1 require mag, min and mipmap filters to be
       Linear. */
    uint16_t maxAnisotropy;
} WGPUSamplerDescriptor;

/* ---- binding ---- */
typedef struct WGPUBufferBindingLayout {
    WGPUChainedStruct const* nextInChain;
    WGPUBufferBindingType type;
    /* When true, wgpuRenderPassEncoderSetBindGroup must supply an offset for this binding on each
       call, which lets one bind group serve many objects. */
    WGPUBool hasDynamicOffset;
    /* 0 postpones the size check to draw time. A real size lets the library check once, when the
       bind group is created. */
    uint64_t minBindingSize;
} WGPUBufferBindingLayout;

typedef struct WGPUSamplerBindingLayout {
    WGPUChainedStruct const* nextInChain;
    WGPUSamplerBindingType type;
} WGPUSamplerBindingLayout;

typedef struct WGPUTextureBindingLayout {
    WGPUChainedStruct const* nextInChain;
    WGPUTextureSampleType sampleType;
    WGPUTextureViewDimension viewDimension;
    WGPUBool multisampled;
} WGPUTextureBindingLayout;

typedef struct WGPUStorageTextureBindingLayout {
    WGPUChainedStruct const* nextInChain;
    WGPUStorageTextureAccess access;
    WGPUTextureFormat format;
    WGPUTextureViewDimension viewDimension;
} WGPUStorageTextureBindingLayout;

/* Leave the three unused binding kinds zeroed (BindingNotUsed). */
typedef struct WGPUBindGroupLayoutEntry {
    WGPUChainedStruct const* nextInChain;
    uint32_t binding;
    /* The binding is visible only to the stages listed here, so None makes it unusable even though
       the shader declares it. */
    WGPUShaderStage visibility;
    uint32_t bindingArraySize; /* 0: not an array */
    WGPUBufferBindingLayout buffer;
    WGPUSamplerBindingLayout sampler;
    WGPUTextureBindingLayout texture;
    WGPUStorageTextureBindingLayout storageTexture;
} WGPUBindGroupLayoutEntry;

typedef struct WGPUBindGroupLayoutDescriptor {
    WGPUChainedStruct const* nextInChain;
    WGPUStringView label;
    size_t entryCount;
    WGPUBindGroupLayoutEntry const* entries;
} WGPUBindGroupLayoutDescriptor;

typedef struct WGPUBindGroupEntry {
    WGPUChainedStruct const* nextInChain;
    uint32_t binding;
    /* Buffer, sampler and textureView are alternatives: one is set, according to the layout entry
       with the same binding number, and the others stay null. */
    WGPUBuffer buffer;
    uint64_t offset;
    /* Counts from offset. WGPU_WHOLE_SIZE runs to the end of the buffer, while 0 is an empty range
       and is invalid. With dynamic offsets give the size of one block, because the whole size
       would leave no room to move. */
    uint64_t size;
    WGPUSampler sampler;
    WGPUTextureView textureView;
} WGPUBindGroupEntry;

typedef struct WGPUBindGroupDescriptor {
    WGPUChainedStruct const* nextInChain;
    WGPUStringView label;
    WGPUBindGroupLayout layout;
    size_t entryCount;
    WGPUBindGroupEntry const* entries;
} WGPUBindGroupDescriptor;

typedef struct WGPUPipelineLayoutDescriptor {
    WGPUChainedStruct const* nextInChain;
    WGPUStringView label;
    size_t bindGroupLayoutCount;
    /* The array position is the @group number in WGSL, so the order of the layouts must match the
       shaders. */
    WGPUBindGroupLayout const* bindGroupLayouts;
    uint32_t immediateSize;
} WGPUPipelineLayoutDescriptor;

/* ---- shaders ---- */
typedef struct WGPUShaderModuleDescriptor {
    /* The source code is not in this struct; it has to be chained here, and a descriptor without a
       chained source cannot produce a valid module. */
    WGPUChainedStruct const* nextInChain;
    WGPUStringView label;
} WGPUShaderModuleDescriptor;

/* Chain this to WGPUShaderModuleDescriptor.nextInChain with sType WGPUSType_ShaderSourceWGSL. */
typedef struct WGPUShaderSourceWGSL {
    /* Must stay the first member, so that the address of this header is also the address of the
       whole struct. The library relies on this when it casts the pointer back after reading sType. */
    WGPUChainedStruct chain;
    WGPUStringView code;
} WGPUShaderSourceWGSL;

typedef struct WGPUCompilationMessage {
    WGPUChainedStruct const* nextInChain;
    WGPUStringView message;
    WGPUCompilationMessageType type;
    /* Counted from 1, as is linePos, so both can be printed as they are in an editor-style
       message, whereas offset counts from 0 at the start of the source. */
    uint64_t lineNum;
    uint64_t linePos;
    uint64_t offset;
    uint64_t length;
} WGPUCompilationMessage;

typedef struct WGPUCompilationInfo {
    WGPUChainedStruct const* nextInChain;
    size_t messageCount;
    WGPUCompilationMessage const* messages;
} WGPUCompilationInfo;

/* ---- render pipeline ---- */
typedef struct WGPUConstantEntry {
    WGPUChainedStruct const* nextInChain;
    WGPUStringView key;
    /* A double can carry each of the types a WGSL override may have: the value is converted to the
       declared bool, integer or float type. */
    double value;
} WGPUConstantEntry;

typedef struct WGPUVertexAttribute {
    WGPUChainedStruct const* nextInChain;
    WGPUVertexFormat format;
    /* Measured in bytes from the start of one vertex. A Float32x3 position at 0 followed by a
       Float32x2 texture coordinate at 12 ends at 20, which is then the smallest arrayStride. */
    uint64_t offset;
    uint32_t shaderLocation;
} WGPUVertexAttribute;

typedef struct WGPUVertexBufferLayout {
    WGPUChainedStruct const* nextInChain;
    WGPUVertexStepMode stepMode;
    /* Must be a multiple of 4. A stride of 0 makes each vertex read the same element. */
    uint64_t arrayStride;
    size_t attributeCount;
    WGPUVertexAttribute const* attributes;
} WGPUVertexBufferLayout;

typedef struct WGPUVertexState {
    WGPUChainedStruct const* nextInChain;
    WGPUShaderModule module;
    /* May be absent if the module has exactly one entry point for this stage; otherwise a name is
       needed to choose. */
    WGPUStringView entryPoint;
    size_t constantCount;
    WGPUConstantEntry const* constants;
    size_t bufferCount;
    /* The array position is the slot number used by wgpuRenderPassEncoderSetVertexBuffer,
       independent of the shaderLocation values inside each layout. */
    WGPUVertexBufferLayout const* buffers;
} WGPUVertexState;

typedef struct WGPUPrimitiveState {
    WGPUChainedStruct const* nextInChain;
    WGPUPrimitiveTopology topology;
    /* Needed only for indexed strips, where it fixes the restart value, 0xFFFF or 0xFFFFFFFF. It
       must then equal the format given to wgpuRenderPassEncoderSetIndexBuffer, and for list
       topologies it must be Undefined. */
    WGPUIndexFormat stripIndexFormat;
    WGPUFrontFace frontFace;
    WGPUCullMode cullMode;
    WGPUBool unclippedDepth;
} WGPUPrimitiveState;

typedef struct WGPUStencilFaceState {
    WGPUCompareFunction compare;
    /* The three operations cover the three outcomes in order: the stencil test fails, the stencil
       test passes but depth fails, and both pass. Exactly one of them is applied per sample. */
    WGPUStencilOperation failOp;
    WGPUStencilOperation depthFailOp;
    WGPUStencilOperation passOp;
} WGPUStencilFaceState;

/* depthWriteEnabled must be True or False for a depth format (Undefined is a validation error). */
typedef struct WGPUDepthStencilState {
    WGPUChainedStruct const* nextInChain;
    WGPUTextureFormat format;
    WGPUOptionalBool depthWriteEnabled;
    WGPUCompareFunction depthCompare;
    WGPUStencilFaceState stencilFront;
    WGPUStencilFaceState stencilBack;
    /* The mask is applied to both the reference and the stored value before they are compared, so
       a zero mask compares 0 with 0 whatever the buffer holds. */
    uint32_t stencilReadMask;
    uint32_t stencilWriteMask;
    /* The bias combines this constant, in the smallest steps of the depth format, with the slope
       scale times the triangle's depth slope; a non-zero clamp limits the sum. It is valid only
       for triangle topologies. */
    int32_t depthBias;
    float depthBiasSlopeScale;
    float depthBiasClamp;
} WGPUDepthStencilState;

typedef struct WGPUMultisampleState {
    WGPUChainedStruct const* nextInChain;
    uint32_t count;
    /* One bit per sample. Zero throws away all coverage and nothing is drawn, so the usual value
       is 0xFFFFFFFF, and it must be set even without multisampling. */
    uint32_t mask;
    WGPUBool alphaToCoverageEnabled;
} WGPUMultisampleState;

typedef struct WGPUBlendComponent {
    WGPUBlendOperation operation;
    WGPUBlendFactor srcFactor;
    WGPUBlendFactor dstFactor;
} WGPUBlendComponent;

typedef struct WGPUBlendState {
    WGPUBlendComponent color;
    WGPUBlendComponent alpha;
} WGPUBlendState;

typedef struct WGPUColorTargetState {
    WGPUChainedStruct const* nextInChain;
    WGPUTextureFormat format;
    /* Null turns blending off and the fragment output replaces the target. The pointed-to state
       must remain valid until the create call returns. */
    WGPUBlendState const* blend;
    WGPUColorWriteMask writeMask;
} WGPUColorTargetState;

typedef struct WGPUFragmentState {
    WGPUChainedStruct const* nextInChain;
    WGPUShaderModule module;
    WGPUStringView entryPoint;
    size_t constantCount;
    WGPUConstantEntry const* constants;
    size_t targetCount;
    /* The array position is the @location of the fragment output, and the formats must match the
       colour attachments of the pass in which the pipeline is used. */
    WGPUColorTargetState const* targets;
} WGPUFragmentState;

typedef struct WGPURenderPipelineDescriptor {
    WGPUChainedStruct const* nextInChain;
    WGPUStringView label;
    WGPUPipelineLayout layout; /* null: layout derived from the shaders */
    WGPUVertexState vertex;
    WGPUPrimitiveState primitive;
    /* Null for passes without a depth-stencil attachment. The pipeline and the pass must agree on
       this, so the same shaders need two pipelines if they run in both kinds of pass. */
    WGPUDepthStencilState const* depthStencil;
    WGPUMultisampleState multisample;
    /* Null gives a pipeline without fragment output, as used for a depth-only shadow pass. */
    WGPUFragmentState const* fragment;
} WGPURenderPipelineDescriptor;

/* ---- commands ---- */
typedef struct WGPUCommandEncoderDescriptor {
    WGPUChainedStruct const* nextInChain;
    WGPUStringView label;
} WGPUCommandEncoderDescriptor;

typedef struct WGPUCommandBufferDescriptor {
    WGPUChainedStruct const* nextInChain;
    WGPUStringView label;
} WGPUCommandBufferDescriptor;

/* depthSlice must stay WGPU_DEPTH_SLICE_UNDEFINED for 2D targets. */
typedef struct WGPURenderPassColorAttachment {
    WGPUChainedStruct const* nextInChain;
    WGPUTextureView view;
    uint32_t depthSlice;
    /* Receives the averaged samples at the end of the pass. The view must then be multisampled and
       the target single-sampled with the same format; null when there is nothing to resolve. */
    WGPUTextureView resolveTarget;
    WGPULoadOp loadOp;
    WGPUStoreOp storeOp;
    WGPUColor clearValue;
} WGPURenderPassColorAttachment;

/* For a format without stencil leave the stencil ops Undefined. */
typedef struct WGPURenderPassDepthStencilAttachment {
    WGPUChainedStruct const* nextInChain;
    WGPUTextureView view;
    WGPULoadOp depthLoadOp;
    WGPUStoreOp depthStoreOp;
    float depthClearValue;
    /* When true the depth load and store ops must be Undefined, since the pass neither clears nor
       writes the aspect. In return the same texture may be sampled during the pass. */
    WGPUBool depthReadOnly;
    WGPULoadOp stencilLoadOp;
    WGPUStoreOp stencilStoreOp;
    uint32_t stencilClearValue;
    WGPUBool stencilReadOnly;
} WGPURenderPassDepthStencilAttachment;

typedef struct WGPUPassTimestampWrites {
    WGPUChainedStruct const* nextInChain;
    WGPUQuerySet querySet;
    /* WGPU_QUERY_SET_INDEX_UNDEFINED skips this timestamp. Zero is the first query slot, so a
       zero-filled struct would ask for both timestamps to go to the same slot, which is invalid. */
    uint32_t beginningOfPassWriteIndex;
    uint32_t endOfPassWriteIndex;
} WGPUPassTimestampWrites;

typedef struct WGPURenderPassDescriptor {
    WGPUChainedStruct const* nextInChain;
    WGPUStringView label;
    size_t colorAttachmentCount;
    WGPURenderPassColorAttachment const* colorAttachments;
    WGPURenderPassDepthStencilAttachment const* depthStencilAttachment;
    WGPUQuerySet occlusionQuerySet;
    WGPUPassTimestampWrites const* timestampWrites;
} WGPURenderPassDescriptor;

/* Example for a copy of a 100 by 50 RGBA8 image to a buffer: a row holds 400 bytes, rounded up to
   512, and the last row needs no padding, so the buffer needs 512 * 49 + 400 = 25488 bytes.
   wgpuQueueWriteTexture uses the same struct but accepts 400 as it is. */
typedef struct WGPUTexelCopyBufferLayout {
    uint64_t offset;
    uint32_t bytesPerRow; /* a multiple of 256 for buffer copies */
    /* Needed only when the copy covers more than one layer or depth slice; it tells where the next
       image starts. */
    uint32_t rowsPerImage;
} WGPUTexelCopyBufferLayout;

typedef struct WGPUTexelCopyBufferInfo {
    WGPUTexelCopyBufferLayout layout;
    WGPUBuffer buffer;
} WGPUTexelCopyBufferInfo;

typedef struct WGPUTexelCopyTextureInfo {
    WGPUTexture texture;
    uint32_t mipLevel;
    /* For 2D arrays z selects the first layer, and for 3D textures the first slice. The
       coordinates are in texels of the chosen mip level, not of the base level. */
    WGPUOrigin3D origin;
    WGPUTextureAspect aspect;
} WGPUTexelCopyTextureInfo;

/* ---- surfaces ---- */
typedef struct WGPUSurfaceDescriptor {
    WGPUChainedStruct const* nextInChain; /* one WGPUSurfaceSource* struct */
    WGPUStringView label;
} WGPUSurfaceDescriptor;

typedef struct WGPUSurfaceSourceMetalLayer {
    WGPUChainedStruct chain;
    /* A CAMetalLayer. The window code has to create it and keep it alive for as long as the
       surface is in use. */
    void* layer;
} WGPUSurfaceSourceMetalLayer;

typedef struct WGPUSurfaceSourceWaylandSurface {
    WGPUChainedStruct chain;
    /* The wl_display and wl_surface pointers, passed as void* so that this header needs no Wayland
       headers. Both must outlive the surface. */
    void* display;
    void* surface;
} WGPUSurfaceSourceWaylandSurface;

typedef struct WGPUSurfaceSourceXlibWindow {
    WGPUChainedStruct chain;
    void* display;
    /* An X11 window is a numeric id and not a pointer, hence the integer beside the Display
       pointer. */
    uint64_t window;
} WGPUSurfaceSourceXlibWindow;

typedef struct WGPUSurfaceCapabilities {
    WGPUChainedStructOut* nextInChain;
    WGPUTextureUsage usages;
    size_t formatCount;
    /* The arrays belong to the library and are released with wgpuSurfaceCapabilitiesFreeMembers.
       The first format is the preferred one for this surface. */
    WGPUTextureFormat const* formats;
    size_t presentModeCount;
    WGPUPresentMode const* presentModes;
    size_t alphaModeCount;
    WGPUCompositeAlphaMode const* alphaModes;
} WGPUSurfaceCapabilities;

typedef struct WGPUSurfaceConfiguration {
    WGPUChainedStruct const* nextInChain;
    WGPUDevice device;
    WGPUTextureFormat format;
    WGPUTextureUsage usage;
    /* Width and height are in physical pixels, not in scaled window units, and neither may be 0. A
       minimised window therefore has to skip configuration until it has a size again. */
    uint32_t width;
    uint32_t height;
    size_t viewFormatCount;
    /* List the Srgb twin here when the surface itself offers only the plain format; a view in that
       twin then gives gamma-correct output. */
    WGPUTextureFormat const* viewFormats;
    WGPUCompositeAlphaMode alphaMode;
    WGPUPresentMode presentMode;
} WGPUSurfaceConfiguration;

typedef struct WGPUSurfaceTexture {
    WGPUChainedStructOut* nextInChain;
    /* The caller owns a reference and releases it after presenting. It is usable only with one of
       the two Success statuses, and new views are needed each frame because the texture changes. */
    WGPUTexture texture;
    WGPUSurfaceGetCurrentTextureStatus status;
} WGPUSurfaceTexture;

/* ---- functions ---- */
WGPUInstance wgpuCreateInstance(WGPUInstanceDescriptor const* descriptor);

/* The chained source struct is read during the call, but the native window objects that it names
   must live as long as the surface. */
WGPUSurface wgpuInstanceCreateSurface(WGPUInstance instance, WGPUSurfaceDescriptor const* descriptor);
void wgpuInstanceProcessEvents(WGPUInstance instance); /* delivers AllowProcessEvents and AllowSpontaneous callbacks */
WGPUFuture wgpuInstanceRequestAdapter(WGPUInstance instance, WGPURequestAdapterOptions const* options,
                                      WGPURequestAdapterCallbackInfo callbackInfo);
/* Returns when at least one future has completed or the timeout in nanoseconds has passed.
   Callbacks of completed futures run inside this call, so a caller must not hold a lock that they
   also take. */
WGPUWaitStatus wgpuInstanceWaitAny(WGPUInstance instance, size_t futureCount, WGPUFutureWaitInfo* futures, uint64_t timeoutNS);
void wgpuInstanceAddRef(WGPUInstance instance);
void wgpuInstanceRelease(WGPUInstance instance);

WGPUStatus wgpuAdapterGetInfo(WGPUAdapter adapter, WGPUAdapterInfo* info);
WGPUInstance wgpuAdapterGetInstance(WGPUAdapter adapter); /* a new reference */
WGPUStatus wgpuAdapterGetLimits(WGPUAdapter adapter, WGPULimits* limits);
WGPUFuture wgpuAdapterRequestDevice(WGPUAdapter adapter, WGPUDeviceDescriptor const* descriptor,
                                    WGPURequestDeviceCallbackInfo callbackInfo);
void wgpuAdapterAddRef(WGPUAdapter adapter);
void wgpuAdapterRelease(WGPUAdapter adapter);
/* Takes the struct by value and frees what its strings point to, so the caller's copy is left with
   dangling pointers and must not be read again. */
void wgpuAdapterInfoFreeMembers(WGPUAdapterInfo adapterInfo);

WGPUBindGroup wgpuDeviceCreateBindGroup(WGPUDevice device, WGPUBindGroupDescriptor const* descriptor);
WGPUBindGroupLayout wgpuDeviceCreateBindGroupLayout(WGPUDevice device, WGPUBindGroupLayoutDescriptor const* descriptor);
WGPUBuffer wgpuDeviceCreateBuffer(WGPUDevice device, WGPUBufferDescriptor const* descriptor);
WGPUCommandEncoder wgpuDeviceCreateCommandEncoder(WGPUDevice device, WGPUCommandEncoderDescriptor const* descriptor);
WGPUPipelineLayout wgpuDeviceCreatePipelineLayout(WGPUDevice device, WGPUPipelineLayoutDescriptor const* descriptor);
/* Creation does not return null to signal a validation error: the handle refers to an invalid
   object and the error is reported separately. Checking the handle alone does not prove that the
   pipeline works. */
WGPURenderPipeline wgpuDeviceCreateRenderPipeline(WGPUDevice device, WGPURenderPipelineDescriptor const* descriptor);
WGPUFuture wgpuDeviceCreateRenderPipelineAsync(WGPUDevice device, WGPURenderPipelineDescriptor const* descriptor,
                                               WGPUCreateRenderPipelineAsyncCallbackInfo callbackInfo);
WGPUSampler wgpuDeviceCreateSampler(WGPUDevice device, WGPUSamplerDescriptor const* descriptor);
WGPUShaderModule wgpuDeviceCreateShaderModule(WGPUDevice device, WGPUShaderModuleDescriptor const* descriptor);
WGPUTexture wgpuDeviceCreateTexture(WGPUDevice device, WGPUTextureDescriptor const* descriptor);
/* Ends the device's work at once and reports the loss as Destroyed, but does not drop the caller's
   reference; wgpuDeviceRelease is still needed. */
void wgpuDeviceDestroy(WGPUDevice device);
WGPUAdapter wgpuDeviceGetAdapter(WGPUDevice device); /* a new reference */
WGPUStatus wgpuDeviceGetLimits(WGPUDevice device, WGPULimits* limits);
WGPUQueue wgpuDeviceGetQueue(WGPUDevice device); /* a new reference */
/* Scopes form a stack, so each pop matches the latest push. The errors of the enclosed calls
   arrive through the callback and not as a return value. */
WGPUFuture wgpuDevicePopErrorScope(WGPUDevice device, WGPUPopErrorScopeCallbackInfo callbackInfo);
void wgpuDevicePushErrorScope(WGPUDevice device, WGPUErrorFilter filter);
void wgpuDeviceAddRef(WGPUDevice device);
void wgpuDeviceRelease(WGPUDevice device);

/* Covers the work submitted before this call and not later submissions, so it should follow the
   submit it is meant to track. */
WGPUFuture wgpuQueueOnSubmittedWorkDone(WGPUQueue queue, WGPUQueueWorkDoneCallbackInfo callbackInfo);
/* A command buffer can be submitted once. Submission does not take over the caller's reference,
   which still has to be released. */
void wgpuQueueSubmit(WGPUQueue queue, size_t commandCount, WGPUCommandBuffer const* commands);
/* The data is copied before the call returns, so the source may be reused at once. The write takes
   effect ahead of later submits: two writes to the same range before one submit leave only the
   second visible to all its draws. The offset and size must be multiples of 4. */
void wgpuQueueWriteBuffer(WGPUQueue queue, WGPUBuffer buffer, uint64_t bufferOffset, void const* data, size_t size);
void wgpuQueueWriteTexture(WGPUQueue queue, WGPUTexelCopyTextureInfo const* destination, void const* data, size_t dataSize,
                           WGPUTexelCopyBufferLayout const* dataLayout, WGPUExtent3D const* writeSize);
void wgpuQueueAddRef(WGPUQueue queue);
void wgpuQueueRelease(WGPUQueue queue);

/* Frees the GPU memory without waiting for the last reference to go. The handle stays valid as an
   object until it is released, but submitting work that uses it is an error. */
void wgpuBufferDestroy(WGPUBuffer buffer);
/* The only accessor that may be used for a buffer mapped for reading; the non-const version is for
   writing. Offset must be a multiple of 8 and size a multiple of 4. */
void const* wgpuBufferGetConstMappedRange(WGPUBuffer buffer, size_t offset, size_t size);
WGPUBufferMapState wgpuBufferGetMapState(WGPUBuffer buffer);
void* wgpuBufferGetMappedRange(WGPUBuffer buffer, size_t offset, size_t size);
uint64_t wgpuBufferGetSize(WGPUBuffer buffer);
WGPUBufferUsage wgpuBufferGetUsage(WGPUBuffer buffer);
WGPUFuture wgpuBufferMapAsync(WGPUBuffer buffer, WGPUMapMode mode, size_t offset, size_t size, WGPUBufferMapCallbackInfo callbackInfo);
/* Invalidates the pointers obtained from the mapped range and hands the contents back to the GPU,
   so it must come before any submit that uses the buffer. */
void wgpuBufferUnmap(WGPUBuffer buffer);
void wgpuBufferAddRef(WGPUBuffer buffer);
void wgpuBufferRelease(WGPUBuffer buffer);

WGPUTextureView wgpuTextureCreateView(WGPUTexture texture, WGPUTextureViewDescriptor const* descriptor); /* null descriptor: default view */
void wgpuTextureDestroy(WGPUTexture texture);
uint32_t wgpuTextureGetDepthOrArrayLayers(WGPUTexture texture);
WGPUTextureFormat wgpuTextureGetFormat(WGPUTexture texture);
uint32_t wgpuTextureGetHeight(WGPUTexture texture);
uint32_t wgpuTextureGetMipLevelCount(WGPUTexture texture);
uint32_t wgpuTextureGetWidth(WGPUTexture texture);
void wgpuTextureAddRef(WGPUTexture texture);
void wgpuTextureRelease(WGPUTexture texture);

void wgpuTextureViewAddRef(WGPUTextureView textureView);
void wgpuTextureViewRelease(WGPUTextureView textureView);
void wgpuSamplerAddRef(WGPUSampler sampler);
void wgpuSamplerRelease(WGPUSampler sampler);
void wgpuBindGroupAddRef(WGPUBindGroup bindGroup);
void wgpuBindGroupRelease(WGPUBindGroup bindGroup);
void wgpuBindGroupLayoutAddRef(WGPUBindGroupLayout bindGroupLayout);
void wgpuBindGroupLayoutRelease(WGPUBindGroupLayout bindGroupLayout);
void wgpuPipelineLayoutAddRef(WGPUPipelineLayout pipelineLayout);
void wgpuPipelineLayoutRelease(WGPUPipelineLayout pipelineLayout);

WGPUFuture wgpuShaderModuleGetCompilationInfo(WGPUShaderModule shaderModule, WGPUCompilationInfoCallbackInfo callbackInfo);
void wgpuShaderModuleAddRef(WGPUShaderModule shaderModule);
void wgpuShaderModuleRelease(WGPUShaderModule shaderModule);

/* Returns a new reference. For a pipeline with a derived layout this is how to get the layouts for
   its bind groups, and such groups do not fit other pipelines. */
WGPUBindGroupLayout wgpuRenderPipelineGetBindGroupLayout(WGPURenderPipeline renderPipeline, uint32_t groupIndex);
void wgpuRenderPipelineAddRef(WGPURenderPipeline renderPipeline);
void wgpuRenderPipelineRelease(WGPURenderPipeline renderPipeline);

/* Until the pass is ended the encoder is locked, and copy commands recorded on it in between are
   errors. Views and attachments are named by the descriptor, which is read during the call. */
WGPURenderPassEncoder wgpuCommandEncoderBeginRenderPass(WGPUCommandEncoder commandEncoder, WGPURenderPassDescriptor const* descriptor);
void wgpuCommandEncoderClearBuffer(WGPUCommandEncoder commandEncoder, WGPUBuffer buffer, uint64_t offset, uint64_t size);
void wgpuCommandEncoderCopyBufferToBuffer(WGPUCommandEncoder commandEncoder, WGPUBuffer source, uint64_t sourceOffset,
                                          WGPUBuffer destination, uint64_t destinationOffset, uint64_t size);
void wgpuCommandEncoderCopyBufferToTexture(WGPUCommandEncoder commandEncoder, WGPUTexelCopyBufferInfo const* source,
                                           WGPUTexelCopyTextureInfo const* destination, WGPUExtent3D const* copySize);
void wgpuCommandEncoderCopyTextureToBuffer(WGPUCommandEncoder commandEncoder, WGPUTexelCopyTextureInfo const* source,
                                           WGPUTexelCopyBufferInfo const* destination, WGPUExtent3D const* copySize);
void wgpuCommandEncoderCopyTextureToTexture(WGPUCommandEncoder commandEncoder, WGPUTexelCopyTextureInfo const* source,
                                            WGPUTexelCopyTextureInfo const* destination, WGPUExtent3D const* copySize);
/* The encoder cannot record anything after this, and open passes must have been ended before it.
   Both the encoder and the returned command buffer still have to be released. */
WGPUCommandBuffer wgpuCommandEncoderFinish(WGPUCommandEncoder commandEncoder, WGPUCommandBufferDescriptor const* descriptor);
void wgpuCommandEncoderAddRef(WGPUCommandEncoder commandEncoder);
void wgpuCommandEncoderRelease(WGPUCommandEncoder commandEncoder);
void wgpuCommandBufferAddRef(WGPUCommandBuffer commandBuffer);
void wgpuCommandBufferRelease(WGPUCommandBuffer commandBuffer);

void wgpuRenderPassEncoderDraw(WGPURenderPassEncoder renderPassEncoder, uint32_t vertexCount, uint32_t instanceCount,
                               uint32_t firstVertex, uint32_t firstInstance);
/* firstIndex counts indices, not bytes, and baseVertex is added to each index that is read: an
   index of 3 with a baseVertex of 100 fetches vertex 103. It is signed, so meshes may also be
   shifted down. */
void wgpuRenderPassEncoderDrawIndexed(WGPURenderPassEncoder renderPassEncoder, uint32_t indexCount, uint32_t instanceCount,
                                      uint32_t firstIndex, int32_t baseVertex, uint32_t firstInstance);
void wgpuRenderPassEncoderEnd(WGPURenderPassEncoder renderPassEncoder);
/* One offset is needed for each binding with hasDynamicOffset, in order of binding number. With
   blocks of 80 bytes and an alignment of 256, the object at index 3 uses offset 3 * 256 = 768. */
void wgpuRenderPassEncoderSetBindGroup(WGPURenderPassEncoder renderPassEncoder, uint32_t groupIndex, WGPUBindGroup group,
                                       size_t dynamicOffsetCount, uint32_t const* dynamicOffsets);
void wgpuRenderPassEncoderSetBlendConstant(WGPURenderPassEncoder renderPassEncoder, WGPUColor const* color);
void wgpuRenderPassEncoderSetIndexBuffer(WGPURenderPassEncoder renderPassEncoder, WGPUBuffer buffer, WGPUIndexFormat format,
                                         uint64_t offset, uint64_t size);
void wgpuRenderPassEncoderSetPipeline(WGPURenderPassEncoder renderPassEncoder, WGPURenderPipeline pipeline);
/* The rectangle must lie inside the attachments, so values derived from a window or a UI clip have
   to be clamped first. Unlike the viewport it cuts pixels off and does not move or scale the
   image. */
void wgpuRenderPassEncoderSetScissorRect(WGPURenderPassEncoder renderPassEncoder, uint32_t x, uint32_t y, uint32_t width,
                                         uint32_t height);
void wgpuRenderPassEncoderSetVertexBuffer(WGPURenderPassEncoder renderPassEncoder, uint32_t slot, WGPUBuffer buffer, uint64_t offset,
                                          uint64_t size);
/* Maps clip space onto this rectangle, with y growing downwards from the top left. The depth range
   must stay within 0 to 1, with minDepth not above maxDepth. */
void wgpuRenderPassEncoderSetViewport(WGPURenderPassEncoder renderPassEncoder, float x, float y, float width, float height,
                                      float minDepth, float maxDepth);
void wgpuRenderPassEncoderAddRef(WGPURenderPassEncoder renderPassEncoder);
void wgpuRenderPassEncoderRelease(WGPURenderPassEncoder renderPassEncoder);

/* Call it before the first frame and again after a resize or an Outdated result. Textures taken
   from the earlier configuration must no longer be used. */
void wgpuSurfaceConfigure(WGPUSurface surface, WGPUSurfaceConfiguration const* config);
WGPUStatus wgpuSurfaceGetCapabilities(WGPUSurface surface, WGPUAdapter adapter, WGPUSurfaceCapabilities* capabilities);
void wgpuSurfaceGetCurrentTexture(WGPUSurface surface, WGPUSurfaceTexture* surfaceTexture);
/* Call it after the submit that draws into the current texture and before the next texture is
   requested. */
void wgpuSurfacePresent(WGPUSurface surface); /* void in this build (the standard returns WGPUStatus) */
void wgpuSurfaceUnconfigure(WGPUSurface surface);
void wgpuSurfaceAddRef(WGPUSurface surface);
void wgpuSurfaceRelease(WGPUSurface surface);
/* Works by value like wgpuAdapterInfoFreeMembers: the three arrays are gone afterwards, so the
   chosen format and modes must be copied out first. */
void wgpuSurfaceCapabilitiesFreeMembers(WGPUSurfaceCapabilities surfaceCapabilities);

/* ---- provided by the platform layer (wgpu-native names; not exported by this build) ---- */
typedef uint64_t WGPUSubmissionIndex;

typedef enum WGPULogLevel {
    /* The values grow with the amount of output, from Off at 0 to Trace at 5, so levels can be
       compared as numbers. */
    WGPULogLevel_Off = 0x00000000,
    WGPULogLevel_Error = 0x00000001,
    WGPULogLevel_Warn = 0x00000002,
    WGPULogLevel_Info = 0x00000003,
    WGPULogLevel_Debug = 0x00000004,
    WGPULogLevel_Trace = 0x00000005,
    WGPULogLevel_Force32 = 0x7FFFFFFF
} WGPULogLevel;

/* Delivers pending callbacks of the device's instance. With wait, first blocks until all work submitted so far
 * has finished. Returns true when no submitted work is still running. The submission index is ignored. */
WGPUBool wgpuDevicePoll(WGPUDevice device, WGPUBool wait, WGPUSubmissionIndex const* submissionIndex);
/* Sets how much the platform layer logs (device errors, device loss, the implementation's own messages). */
void wgpuSetLogLevel(WGPULogLevel level);

#ifdef __cplusplus
} /* extern "C" */
#endif

/* Layouts of this build on 64-bit targets, as given by the TypeScript FFI definitions of npm bun-webgpu 0.1.7
 * (the same build) and confirmed by the tests. */
#if defined(__cplusplus) && UINTPTR_MAX == UINT64_MAX
#define QUOR_WGPU_SIZE(type, bytes) static_assert(sizeof(type) == (bytes), #type " does not match the library's layout")
#elif !defined(__cplusplus) && UINTPTR_MAX == UINT64_MAX && defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
/* C11 has the check under the keyword _Static_assert, while static_assert would need assert.h
   there. Hence the separate branches for C and C++. */
#define QUOR_WGPU_SIZE(type, bytes) _Static_assert(sizeof(type) == (bytes), #type " does not match the library's layout")
#else
/* Expands to nothing for 32-bit targets, where pointers and size_t are smaller and the byte counts
   below do not apply, and for C older than C11, which has no such check. */
#define QUOR_WGPU_SIZE(type, bytes)
#endif
/* The checks compare total sizes only. Swapping two fields of equal width, or adding a small one
   inside existing padding, leaves the size unchanged, so field order still has to be kept by hand. */
QUOR_WGPU_SIZE(WGPUStringView, 16);
/* 8 bytes of pointer, 4 of sType and 4 of tail padding. The padding matters because structs that
   embed the chain, such as WGPUShaderSourceWGSL, start their own fields at byte 16. */
QUOR_WGPU_SIZE(WGPUChainedStruct, 16);
QUOR_WGPU_SIZE(WGPURequestAdapterCallbackInfo, 40);
QUOR_WGPU_SIZE(WGPUUncapturedErrorCallbackInfo, 32);
QUOR_WGPU_SIZE(WGPUInstanceDescriptor, 32);
QUOR_WGPU_SIZE(WGPURequestAdapterOptions, 32);
QUOR_WGPU_SIZE(WGPUAdapterInfo, 96);
/* 8 for the chain, 14 * 4 = 56, two 8-byte sizes to reach 80, 12 and 4 padding to 96, 8 to 104,
   then 12 * 4 = 48, which gives 152. A struct that is too short here would let the library write
   past its end. */
QUOR_WGPU_SIZE(WGPULimits, 152);
/* 48 bytes up to requiredLimits, then the embedded structs: 24 for the queue, 40 for the loss
   callback and 32 for the error callback, 144 in all. */
QUOR_WGPU_SIZE(WGPUDeviceDescriptor, 144);
QUOR_WGPU_SIZE(WGPUBufferDescriptor, 48);
QUOR_WGPU_SIZE(WGPUTextureDescriptor, 80);
QUOR_WGPU_SIZE(WGPUTextureViewDescriptor, 64);
QUOR_WGPU_SIZE(WGPUSamplerDescriptor, 64);
/* 32 bytes of header including two padding gaps, then 24 for the buffer, 16 for the sampler, 24
   for the texture and 24 for the storage texture. The entries are passed as an array, so a wrong
   size would misplace each entry after the first. */
QUOR_WGPU_SIZE(WGPUBindGroupLayoutEntry, 120);
QUOR_WGPU_SIZE(WGPUBindGroupLayoutDescriptor, 40);
QUOR_WGPU_SIZE(WGPUBindGroupEntry, 56);
QUOR_WGPU_SIZE(WGPUBindGroupDescriptor, 48);
QUOR_WGPU_SIZE(WGPUPipelineLayoutDescriptor, 48);
QUOR_WGPU_SIZE(WGPUShaderSourceWGSL, 32);
QUOR_WGPU_SIZE(WGPUCompilationMessage, 64);
QUOR_WGPU_SIZE(WGPUVertexAttribute, 32);
QUOR_WGPU_SIZE(WGPUVertexBufferLayout, 40);
QUOR_WGPU_SIZE(WGPUVertexState, 64);
QUOR_WGPU_SIZE(WGPUPrimitiveState, 32);
QUOR_WGPU_SIZE(WGPUDepthStencilState, 72);
QUOR_WGPU_SIZE(WGPUMultisampleState, 24);
QUOR_WGPU_SIZE(WGPUColorTargetState, 32);
QUOR_WGPU_SIZE(WGPUFragmentState, 64);
/* 32 + 64 for the vertex state + 32 for the primitive state + 8 + 24 for multisampling + 8 = 168.
   A size error in an embedded state would show up here too. */
QUOR_WGPU_SIZE(WGPURenderPipelineDescriptor, 168);
QUOR_WGPU_SIZE(WGPURenderPassColorAttachment, 72);
QUOR_WGPU_SIZE(WGPURenderPassDepthStencilAttachment, 48);
QUOR_WGPU_SIZE(WGPURenderPassDescriptor, 64);
QUOR_WGPU_SIZE(WGPUTexelCopyBufferInfo, 24);
/* The fields end at 28 bytes; the texture pointer's 8-byte alignment rounds this up to 32. */
QUOR_WGPU_SIZE(WGPUTexelCopyTextureInfo, 32);
QUOR_WGPU_SIZE(WGPUSurfaceSourceXlibWindow, 32);
QUOR_WGPU_SIZE(WGPUSurfaceCapabilities, 64);
QUOR_WGPU_SIZE(WGPUSurfaceConfiguration, 64);
QUOR_WGPU_SIZE(WGPUSurfaceTexture, 24);
#undef QUOR_WGPU_SIZE

#endif /* QUOR_PLATFORM_WEBGPU_H */
